#pragma once

class TForm1;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

// The live set of windows, valid from the start of each window's creation to the end of the program.
extern TForm1* Form1;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;
