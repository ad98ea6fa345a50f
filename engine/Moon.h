// Moon from 37 periodic terms; mean or true lunar nodes.
#pragma once

#include "ChartTypes.h"

namespace ostrel {

// Stores Moon, Rahu and Ketu of the current pass.
void ComputeMoonAndNodes(const BirthData& birth, ChartState& chart);

// The node to use for Rahu, degrees [0, 360); the mean node unchanged unless birth.TrueRahu.
double ApplyTrueNodeCorrection(const BirthData& birth, const ChartState& chart, double meanNode);

}  // namespace ostrel
