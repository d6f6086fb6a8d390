// The platform is not read.
extern int plataforma;
