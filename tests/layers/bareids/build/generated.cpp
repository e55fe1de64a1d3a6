// Defines one global int that holds the plain number 32855.
int id = 32855;
