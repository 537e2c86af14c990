/*
 * Reads a resource's events from PR_Recurso_Evento for the shop-floor windows. Three functions ask
 * the server a single question each and convert the text reply: whether a shift is open, who
 * opened it and which event is the latest. The other two work as a pair:
 * Sentenca_Eventos_do_Recurso builds the select and Abrir_Eventos_do_Recurso loads it into a
 * dataset. An event counts as open while it has a start date and no end date.
 */
#include "client/production/Producao_Eventos.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"

// Counts the open starts of shift, so several open rows still give true; an empty reply converts
// to 0 and reads as no open shift.
bool Turno_Aberto(int ID_Recurso)
{
    return Select_Generico_Valor_SPR(QStringLiteral("Select Count(*)  From PR_Recurso_Evento  Where ID_Recurso = %1"
                                                    "    and ID_Tipo_Evento = %2    and Data_Inicio_Evento Is Not Null"
                                                    "    and Data_Final_Evento Is Null")
                                         .arg(vx::sqlNumber(ID_Recurso), vx::sqlNumber(kPR_Inicio_Turno)))
               .trimmed()
               .toInt()
           > 0;
}

// Uses the same conditions as Turno_Aberto, so both speak of the same rows; if more than one is
// open, the latest start wins. A result of 0 can mean no open shift or a shift opened without a
// registration number.
int Registro_do_Operador_do_Turno(int ID_Recurso)
{
    return Select_Generico_Valor_SPR(QStringLiteral("Select Top 1 IsNull(Numero_Registro_Operador, 0)  From PR_Recurso_Evento"
                                                    "  Where ID_Recurso = %1    and ID_Tipo_Evento = %2"
                                                    "    and Data_Inicio_Evento Is Not Null    and Data_Final_Evento Is Null"
                                                    "  Order By Data_Inicio_Evento Desc")
                                         .arg(vx::sqlNumber(ID_Recurso), vx::sqlNumber(kPR_Inicio_Turno)))
        .trimmed()
        .toInt();
}

std::optional<TUltimo_Evento> Ultimo_Evento_do_Recurso(int ID_Recurso)
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SPR(
        QStringLiteral("Select Top 1 ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento  From PR_Recurso_Evento"
                       "  Where ID_Recurso = %1    and Data_Inicio_Evento Is Not Null  Order By Data_Inicio_Evento Desc")
            .arg(vx::sqlNumber(ID_Recurso)));
    // Three columns are selected and read by position below, so a shorter row, as when the
    // resource has no started event, ends here.
    if (linha.size() < 3)
        return std::nullopt;
    const std::optional<QDateTime> inicio = vx::replyDateTime(linha[1].trimmed());
    if (!inicio)
        return std::nullopt;
    TUltimo_Evento u;
    u.ID_Tipo_Evento = linha[0].trimmed().toInt();
    u.Inicio = *inicio;
    // An end that is null or can't be read as a date leaves Final invalid, which is how callers
    // recognise an event still open.
    if (const std::optional<QDateTime> final = vx::replyDateTime(linha[2].trimmed()))
        u.Final = *final;
    return u;
}

// The left joins keep events whose type or operator has no matching row. The descending order
// decides which 60 rows are taken: the newest, not the first recorded.
QString Sentenca_Eventos_do_Recurso(int ID_Recurso, int ID_Ordem_Producao, int ID_Ordem_Producao_Proc)
{
    QString sentenca =
        QStringLiteral("Select Top 60 A.ID_Recurso, A.ID_Ordem_Producao, A.ID_Ordem_Producao_Proc, A.ID_Tipo_Evento,"
                       "       A.Data_Inicio_Evento, A.Data_Final_Evento, A.Observacao_Evento, A.ID_Operador,"
                       "       B.Descricao_Tipo_Evento, C.Descricao_Entidade, C.Descricao_Entidade As Operador,"
                       "       A.Numero_Registro_Operador, IsNull(A.Quantidade_Produzida, 0) As Quantidade_Produzida"
                       "  From PR_Recurso_Evento A"
                       "  Left Join PR_Tipo_Evento B On B.ID_Tipo_Evento = A.ID_Tipo_Evento"
                       "  Left Join CA_Entidade C On C.ID_Entidade = A.ID_Operador"
                       "  Where A.ID_Recurso = ")
        + vx::sqlNumber(ID_Recurso);
    // The process number is used only together with an order above 0; given alone it has no
    // effect.
    if (ID_Ordem_Producao > 0)
        sentenca += QStringLiteral("    and A.ID_Ordem_Producao = %1    and A.ID_Ordem_Producao_Proc = %2")
                        .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Proc));
    return sentenca + QStringLiteral("  Order By A.Data_Inicio_Evento Desc, A.ID_Ordem_Producao Desc, A.ID_Ordem_Producao_Proc Desc");
}

// The select brings the newest rows first, and the local index on the start date turns them round.
// With starts at 08:00, 09:00 and 10:00 the list runs in that order and the cursor rests on 10:00.
void Abrir_Eventos_do_Recurso(vx::ClientDataSet &Eventos, const QString &Sentenca)
{
    // The index is removed before loading and set again afterwards, so it is applied to the new
    // rows.
    Eventos.setIndexFieldNames({});
    // A dataset without connection has not been opened yet and needs the provider named; later
    // calls only replace the select.
    if (Eventos.connection() == nullptr)
        Abrir_Tabela(Eventos, QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso_Evento"), Sentenca);
    else
        Reabrir_Tabela(Eventos, Sentenca);
    Eventos.setIndexFieldNames(QStringLiteral("Data_Inicio_Evento"));
    Eventos.last();
}
