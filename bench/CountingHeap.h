#pragma once
// Global operator new of the bench programs: the shipped programs' heap, counting calls.
long BenchAllocations();
