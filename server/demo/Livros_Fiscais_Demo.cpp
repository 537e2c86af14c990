// The accounting years the tax books of the demo open on: 2025 and 2026 available, 2024 closed;
// a year another demo file already made (this one and the next, Feriados_Demo.cpp) is kept.

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Livros_Fiscais_Demo(Database &db)
{
    for (const auto &[ano, disponivel] : {std::pair{2024, "N"}, std::pair{2025, "S"}, std::pair{2026, "S"}}) {
        const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CT_Ano WHERE Ano = ?"), {}, {Value(qint64(ano))});
        if (r.rows.empty() || r.rows[0][0].toInt() == 0)
            db.execute(QStringLiteral("INSERT INTO CT_Ano (Ano, Disponivel) VALUES (?, ?)"), {Value(qint64(ano)), Value(disponivel)});
    }
}

} // namespace vx::server
