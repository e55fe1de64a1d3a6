#pragma once
// How a report names the signal that ended a program: its number, then its
// name and what it means, "signal 11 (SIGSEGV, Segmentation fault)". A
// real-time signal is named from the nearer end of its range, as kill -l
// lists them: "signal 37 (SIGRTMIN+3, Real-time signal 3)". A number that
// names no signal stays a bare number, "signal 32".
#include <string>

std::string DescribeSignal(int signal);
