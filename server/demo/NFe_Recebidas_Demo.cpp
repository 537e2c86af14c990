// The received NF-e the stand-in's state services no longer hold active: two November 2026
// receipts of company 1 (from suppliers of SP and AM, entered on the 10th) get their access keys
// and are marked not active, and the service of AM is out of operation, so the validation of
// 01/11/2026 to 11/11/2026 lists both and names AM.

#include "server/core/Database.h"

namespace vx::server {

void createDemo_NFe_Recebidas_Demo(Database &db)
{
    const std::pair<qint64, const char *> chaves[] = {
        {8771, "35261145678912000155550010000231151000231152"},
        {14801, "13261132165498000139550010000511801000511803"},
    };
    for (const auto &[recebimento, chave] : chaves) {
        db.execute(QStringLiteral("UPDATE CO_Recebimento SET Chave_Acesso_NFE_Recebimento = ? WHERE ID_Recebimento = ? "
                                  "AND Chave_Acesso_NFE_Recebimento IS NULL"),
                   {Value(QString::fromLatin1(chave)), Value(recebimento)});
        db.execute(QStringLiteral("INSERT INTO VX_NFe_Recebida_Situacao (Chave_Acesso, Ativa) VALUES (?, 'N')"), {Value(QString::fromLatin1(chave))});
    }
    db.execute(QStringLiteral("INSERT INTO VX_SEFAZ_Fora_de_Operacao (Sigla_Estado) VALUES ('AM')"));
}

} // namespace vx::server
