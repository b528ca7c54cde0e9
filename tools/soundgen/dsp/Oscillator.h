#pragma once

namespace soundgen {

// A band-limited oscillator (polyBLEP edges) whose frequency may change every sample.
class Oscillator {
  public:
    enum class Wave { Sine, Saw, Triangle };

    explicit Oscillator(Wave wave, double startPhase = 0.0) : wave_(wave), phase_(startPhase) {}

    float next(double hz);

  private:
    Wave wave_;
    double phase_;
};

}  // namespace soundgen
