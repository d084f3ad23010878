#pragma once

class CreatureWindow;
class ControlPanel;
class OptionsWindow;
class SpeechBubble;
class TipsWindow;

// The live set of windows, valid from the start of each window's creation to the end of the program.
extern CreatureWindow* Form1;
extern ControlPanel* Form3;
extern OptionsWindow* Form4;
extern SpeechBubble* Form5;
extern TipsWindow* Form6;
