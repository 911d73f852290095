#pragma once
// The program's start-up registrations: each feature subsystem hands the
// shell its main windows, tab windows and services here.

void RegisterFeatureSubsystems();
