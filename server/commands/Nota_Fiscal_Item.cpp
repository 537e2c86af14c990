// The apply's rules on an invoice's items, their lengths and their import data: they change
// only while the invoice is open to change (status 1, not finalised, or 7, rejected by the tax
// authority); an invoice generated from a loading or an invoice request takes no item typed by
// hand; an item with lengths is not deleted. A hand-written apply gets no further than the
// item window.

#include "server/commands/Commands.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

const QString kItemStatusNF = QStringLiteral("O Status da Nota Fiscal impede que o item sofra alguma alteração!");
const QString kItemNFGerada = QStringLiteral(
    "Não é permitida a inclusão manual de itens em notas fiscais geradas a partir de Carregamentos ou Solicitações de Nota Fiscal!");
const QString kItemComComprimentos = QStringLiteral("Existem Comprimentos Vinculados a Nota Fiscal");
const QString kImportacaoStatusNF = QStringLiteral("Status da Nota Fiscal não permite modificações");
const QString kComprimentoSomenteExclusao = QStringLiteral("Os Comprimentos do Item são gravados pela geração da Nota Fiscal.");

// The key columns of the row as it was read (update, delete) or as it is written (insert).
Value chaveItemNF(const DeltaRow &d, const char *coluna)
{
    const Value *v = columnValue(d.action == DeltaAction::Insert ? d.values : d.original, coluna);
    return v ? *v : Value();
}

bool statusPermiteAlteracaoNF(Database &db, const Value &serie, const Value &numero)
{
    const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"), {},
                                  {serie, numero});
    if (r.rows.empty() || r.rows.front()[0].isNull())
        return false;
    const qint64 status = r.rows.front()[0].toInt();
    return status == 1 || status == 7;
}

// An update never moves a row to another invoice or item: the status checked is the one it stays in.
void mesmaChaveNF(const DeltaRow &d, const QString &recusa)
{
    if (d.action != DeltaAction::Update)
        return;
    for (const char *coluna : {"ID_Serie", "ID_Nota_Fiscal", "ID_Nota_Fiscal_Item"})
        if (const Value *novo = columnValue(d.values, coluna); novo && novo->toString() != chaveItemNF(d, coluna).toString())
            throw DatabaseError(recusa);
}

bool positivoNF(const Value &v)
{
    return !v.isNull() && v.toString().trimmed().toLongLong() > 0;
}

void verificarItemNF(Database &db, const DeltaRow &d)
{
    const Value serie = chaveItemNF(d, "ID_Serie"), numero = chaveItemNF(d, "ID_Nota_Fiscal");
    if (d.action == DeltaAction::Delete) {
        const OpenResult c = db.query(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Item_Comprimento WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? "
                                                     "AND ID_Nota_Fiscal_Item = ?"),
                                      {}, {serie, numero, chaveItemNF(d, "ID_Nota_Fiscal_Item")});
        if (!c.rows.empty() && c.rows.front()[0].toInt() > 0)
            throw DatabaseError(kItemComComprimentos);
    }
    mesmaChaveNF(d, kItemStatusNF);
    if (!statusPermiteAlteracaoNF(db, serie, numero))
        throw DatabaseError(kItemStatusNF);
    if (d.action != DeltaAction::Insert)
        return;
    const Value *carregamento = columnValue(d.values, "ID_Carregamento");
    const Value *solicitacao = columnValue(d.values, "ID_Solicitacao_NF");
    if ((carregamento && positivoNF(*carregamento)) || (solicitacao && positivoNF(*solicitacao)))
        throw DatabaseError(kItemNFGerada);
    const OpenResult gerada = db.query(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? "
                       "AND (COALESCE(ID_Carregamento, 0) > 0 OR COALESCE(ID_Solicitacao_NF, 0) > 0)) + "
                       "(SELECT COUNT(*) FROM FA_Nota_Fiscal_Item WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? "
                       "AND (COALESCE(ID_Carregamento, 0) > 0 OR COALESCE(ID_Solicitacao_NF, 0) > 0))"),
        {}, {serie, numero, serie, numero});
    if (!gerada.rows.empty() && gerada.rows.front()[0].toInt() > 0)
        throw DatabaseError(kItemNFGerada);
}

void verificarDadosImportacaoNF(Database &db, const DeltaRow &d)
{
    mesmaChaveNF(d, kImportacaoStatusNF);
    if (!statusPermiteAlteracaoNF(db, chaveItemNF(d, "ID_Serie"), chaveItemNF(d, "ID_Nota_Fiscal")))
        throw DatabaseError(kImportacaoStatusNF);
}

void verificarComprimentoNF(Database &db, const DeltaRow &d)
{
    if (d.action != DeltaAction::Delete)
        throw DatabaseError(kComprimentoSomenteExclusao);
    if (!statusPermiteAlteracaoNF(db, chaveItemNF(d, "ID_Serie"), chaveItemNF(d, "ID_Nota_Fiscal")))
        throw DatabaseError(kItemStatusNF);
}

} // namespace

void registerCommands_Nota_Fiscal_Item(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("FA_Nota_Fiscal_Item"), verificarItemNF);
    core.addRowCheck(QStringLiteral("FA_Nota_Fiscal_Dados_Importacao"), verificarDadosImportacaoNF);
    core.addRowCheck(QStringLiteral("FA_Nota_Fiscal_Item_Comprimento"), verificarComprimentoNF);
}

} // namespace vx::server
