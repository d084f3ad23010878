#pragma once

#include <QString>
#include <string>

// A sound cue's file: the program's directory and the file name joined by one path separator. Empty when
// the directory is not known: no file, so the cue gives the default sound.
QString soundPath(const std::string& programDir, const QString& fileName);
