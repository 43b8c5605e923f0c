#pragma once
// Pseudo-random numbers uniform in [0, 1).

#include <cstdint>
#include <random>

namespace lexim {

class Zufall {
public:
    virtual ~Zufall() = default;
    virtual void saeen(std::uint32_t startwert) = 0;
    virtual double naechste() = 0;  // 0 <= r < 1
};

class EchterZufall : public Zufall {
public:
    void saeen(std::uint32_t startwert) override;
    double naechste() override;

private:
    std::mt19937 erzeuger_;
    std::uniform_real_distribution<double> verteilung_{0.0, 1.0};
};

}  // namespace lexim
