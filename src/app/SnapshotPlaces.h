#pragma once

// Gives the configuration snapshots the menu path of each descriptor table: the view that
// shows it, or the dedicated window named like it. Called once at start-up.
void InstallSnapshotPlaces();
