#pragma once
// Who may be named a document's approver. The windows offer an approver through the approver
// search ("retornar_arvore_entidades": the active users whose group sits on a hierarchy level up
// to the search's, never the user who searches) or propose one by themselves (the company's
// parameters, the user's superior); the server holds an approver column a client writes to the
// same rule, so nobody names himself or a user the window would not offer.

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

namespace vx::server {

struct RegraAprovador {
    QString coluna;
    qint64 nivel = 3;   // the search's level: 2 the board, 3 management
    QString propostos;  // a select of the approvers the window proposes (its "?" the company); empty: none
    bool superior = false;           // the window proposes the user's superior
    bool proprioSemSuperior = false; // ... and the user himself when he has none
};

// The user's superior (CA_Entidade.ID_Entidade_Pai), 0 when he has none.
qint64 superiorDe(Database &db, qint64 entidade);

// The refusal of `aprovador` named by `quem` in the company under the rule; empty when he may
// be named (0 or null names nobody).
QString recusaAprovador(Database &db, qint64 quem, qint64 empresa, const Value &aprovador, const RegraAprovador &regra);

// The row check of a table's apply: each approver column a client writes (an insert's value,
// an update's change) names a user the session's user may name there. The server's own calls
// are not checked.
ServerCore::RowCheck verificarAprovadores(std::vector<RegraAprovador> regras);

} // namespace vx::server
