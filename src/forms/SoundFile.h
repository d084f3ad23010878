#pragma once

#include <QString>
#include <string>

// A sound cue's file: the program's directory and the file name joined by one path separator.
QString soundPath(const std::string& programDir, const QString& fileName);
