#pragma once
// The benchmark groups, registered once the corpus is open.

void registerLoadBenchmarks();
void registerTreeBenchmarks();
void registerSearchBenchmarks();
void registerArticleBenchmarks();
