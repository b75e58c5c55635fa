#pragma once

#include <map>
#include <string>

#include "tools/levels/pieces/Piece.h"
#include "tools/levels/plan/Plan.h"

namespace pelto::maker {

/// Turns the lines of a castle into a plan. It works out where each line goes, makes its copies and keeps its name;
/// what a line builds there is up to the functions of Pieces.h.
class Builder {
public:
    Builder(const Catalogue& catalogue, Plan& plan) : _catalogue(catalogue), _plan(plan) {}

    /// Builds a line that stands on the ground, or on whatever it names.
    void BuildOnGround(const Statement& line, Style& style);
    /// Builds the lines under the job's own one on top of another.
    Piece Stack(const Job& job);
    /// Builds the lines under the job's own on the piece's floor.
    void Populate(const Job& job, const Piece& piece);

    Part& Lay(const Job& job, const std::string& kind, const Box& box, const Style& style);
    Part& Lay(const Job& job, const std::string& kind, const Box& box) { return Lay(job, kind, box, job.style); }

    const Piece& Named(const Job& job, const std::string& name) const;
    /// The block of a piece that is closest to a point.
    const Part& PartOf(const Job& job, const Piece& piece, Vec3 point) const;
    const BlockKind& KindOf(const Job& job, const std::string& name) const;
    Plan& GetPlan() const { return _plan; }

private:
    std::vector<Job> Copies(const Statement& line, const Job& parent) const;
    void Locate(Job& job) const;
    void StandOn(Job& job, const std::vector<std::string>& names) const;
    void LineUp(Job& job) const;
    void Spread(std::vector<Job*> jobs, const Piece& piece, float flip) const;
    float WidthOf(const Job& job) const;
    Piece Build(const Job& job);
    void WeldIfAsked(const Job& job, const Piece& piece);
    void Remember(const Job& job, const std::string& name, const Piece& piece);

    const Catalogue& _catalogue;
    Plan& _plan;
    std::map<std::string, Piece> _named;
};

}  // namespace pelto::maker
