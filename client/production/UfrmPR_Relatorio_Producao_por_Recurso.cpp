/*
 * Lists the events of production resources by shift and previews them. The constructor loads the
 * resource choices at once but leaves the event dataset bound and closed until the button is
 * clicked. The owner search and the filter handler meet in ID_Proprietario_do_Lote, where 0 means
 * no restriction. The filter handler validates the dates, runs the text built by Sentenca and
 * passes the rows and the period to the report.
 */
#include "client/production/UfrmPR_Relatorio_Producao_por_Recurso.h"

#include "client/production/Producao_Relatorios.h"
#include "client/production/Producao_Sql.h"
#include "client/production/UrptPR_Relatorio_Producao_por_Recurso.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmPR_Relatorio_Producao_por_Recurso::TfrmPR_Relatorio_Producao_por_Recurso(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Relatorio_Producao_por_Recurso"));
    setWindowTitle(QStringLiteral("Relatório de Produção por Recurso"));
    // Runs before the lookup below is built on this dataset. The choices belong to the company
    // current when the dialog is created and leave out resources not marked available.
    Abrir_Tabela(cdsPR_Recurso, QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso"),
                 QStringLiteral("Select ID_Recurso, Descricao_Resu_Recurso  From PR_Recurso  Where ID_Empresa = %1"
                                "    and Recurso_Disponivel = 'S'  Order By Descricao_Resu_Recurso")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    cdsPR_Recurso_Evento.bind(frmMain->Conexao(), QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso_Evento"));

    vx::FormBuilder form(this);
    dblkpRecurso_Processo = form.field(QStringLiteral("Recurso"), QStringLiteral("dblkpRecurso_Processo"),
                                       vx::listLookup(cdsPR_Recurso, QStringLiteral("ID_Recurso"), QStringLiteral("Descricao_Resu_Recurso")));
    auto periodo = form.group(QStringLiteral("gbFinalizacao_Processo"), QStringLiteral("Finalização Processo")).row();
    edtData_Finalizacao_Inicial = periodo.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Finalizacao_Inicial"), new vx::DBDateEdit);
    edtData_Finalizacao_Final = periodo.field(QStringLiteral("Final"), QStringLiteral("edtData_Finalizacao_Final"), new vx::DBDateEdit);
    periodo.stretch();
    for (vx::DBDateEdit *data : {edtData_Finalizacao_Inicial, edtData_Finalizacao_Final})
        vx::fixWidthToDigits(data, 12, 16);
    // The helper adds the owner's field and search button to the same form, so the place of this
    // call sets their place between the period and the button row.
    const TCampo_Proprietario_Lote proprietario = Campo_Proprietario_Lote(
        form, QStringLiteral("Proprietário do Lote"), QStringLiteral("edtProprietario_Lote"), QStringLiteral("btnBuscar_Proprietario_Lote"));
    edtProprietario_Lote = proprietario.Nome;
    btnBuscar_Proprietario_Lote = proprietario.Botao;
    vx::onClick(btnBuscar_Proprietario_Lote, [this] { btnBuscar_Proprietario_LoteClick(); });
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
}

void TfrmPR_Relatorio_Producao_por_Recurso::btnBuscar_Proprietario_LoteClick()
{
    // The id goes along with the edit because btnFiltrarClick filters by the id and not by the
    // displayed name.
    Procurar_Proprietario_Lote(this, ID_Proprietario_do_Lote, edtProprietario_Lote);
}

// Appends the optional filters and the period to a base select. Tempo_Evento is in seconds:
// 08:00:00 to 08:01:30 gives 90, and an event with no end gives 0, as do types 100 and 200.
// Turno_Atual is a column and not a filter: with shifts 06:00 to 14:00 and 14:00 onwards, an event
// from 15:00 to 16:00 gets 14:00, and one that fits in no shift stays listed with a null. The left
// joins likewise keep events that have no order or lot.
QString TfrmPR_Relatorio_Producao_por_Recurso::Sentenca(int ID_Empresa, int ID_Recurso, const QDate &Inicial, const QDate &Final,
                                                        int ID_Proprietario)
{
    // The shift of an event: the earliest shift start of its resource that began by the event's
    // start and had not ended before the event's end (a shift still open has no end yet).
    QString sql = QStringLiteral(
        "Select E.ID_Recurso, R.Descricao_Resu_Recurso,"
        " (Select Min(S.Data_Inicio_Evento) From PR_Recurso_Evento S Where S.ID_Recurso = E.ID_Recurso and S.ID_Tipo_Evento = 100"
        " and S.Data_Inicio_Evento <= E.Data_Inicio_Evento"
        " and (S.Data_Final_Evento Is Null or S.Data_Final_Evento >= IsNull(E.Data_Final_Evento, E.Data_Inicio_Evento))) as Turno_Atual,"
        " E.ID_Tipo_Evento, T.Descricao_Tipo_Evento, E.Data_Inicio_Evento, E.Data_Final_Evento,"
        " Case When E.ID_Tipo_Evento In (100, 200) Then 0"
        " Else IsNull(DateDiff(second, E.Data_Inicio_Evento, E.Data_Final_Evento), 0) End as Tempo_Evento,"
        " Cast(IsNull(E.Quantidade_Produzida, 0) as decimal(18,3)) as Qtde_Produzida, E.Numero_Registro_Operador,"
        " IsNull(P.Qtde_Processo_Prod_Lote_Pai, 0) as Qtde_Processo_Prod_Lote_Pai,"
        " IsNull(E.ID_Ordem_Producao, 0) as ID_Ordem_Producao, IsNull(E.ID_Ordem_Producao_Proc, 0) as ID_Ordem_Producao_Proc,"
        " Case When E.ID_Ordem_Producao Is Null Then '' Else Cast(E.ID_Ordem_Producao as varchar(10)) + '/'"
        " + Right('0' + Cast(IsNull(E.ID_Ordem_Producao_Proc, 0) as varchar(10)), 2) End as Ordem_Producao,"
        " %1 as Numero_Lote, IsNull(LTrim(RTrim(L.Descricao_Lote)), '') as Descricao_Lote,"
        " IsNull(LTrim(RTrim(E.Observacao_Evento)), '') as Observacao_Evento"
        " From PR_Recurso_Evento E"
        " Inner Join PR_Recurso R On R.ID_Recurso = E.ID_Recurso"
        " Left Join PR_Tipo_Evento T On T.ID_Tipo_Evento = E.ID_Tipo_Evento"
        " Left Join PR_Ordem_Producao_Processo P On P.ID_Ordem_Producao = E.ID_Ordem_Producao"
        " and P.ID_Ordem_Producao_Proc = E.ID_Ordem_Producao_Proc"
        " Left Join CE_Lote L On L.ID_Empresa = P.ID_Empresa and L.Serie_Lote = P.Serie_Lote_Pai and L.ID_Lote = P.ID_Lote_Pai"
        " Where R.ID_Empresa = %2")
                      .arg(Numero_de_Lote_Producao(QStringLiteral("P.Serie_Lote_Pai"), QStringLiteral("P.ID_Lote_Pai")),
                           vx::sqlNumber(ID_Empresa));
    // With 0 the condition is left out and each resource of the company is listed; the period
    // below is still worked out per resource.
    if (ID_Recurso > 0)
        sql += QStringLiteral(" and E.ID_Recurso = ") + vx::sqlNumber(ID_Recurso);
    // The bounds are shift starts and not midnights, so a night shift begun on the last day stays
    // whole. With starts at 06:00 on days 1, 2 and 3 and a period of days 1 to 2, events from
    // 06:00 of day 1 to before 06:00 of day 3 are taken. A resource with no shift start on or
    // after the first date yields a null lower bound and therefore no rows.
    sql += QStringLiteral(
               " and E.Data_Inicio_Evento >= (Select Min(S.Data_Inicio_Evento) From PR_Recurso_Evento S"
               " Where S.ID_Recurso = E.ID_Recurso and S.ID_Tipo_Evento = 100 and S.Data_Inicio_Evento >= %1)"
               " and E.Data_Inicio_Evento < IsNull((Select Min(S.Data_Inicio_Evento) From PR_Recurso_Evento S"
               " Where S.ID_Recurso = E.ID_Recurso and S.ID_Tipo_Evento = 100 and S.Data_Inicio_Evento > %2), GetDate())")
               .arg(vx::sqlDate(Inicial), vx::sqlPeriodEnd(Final));
    // L comes from a left join, so this comparison also discards events without a lot: choosing an
    // owner leaves just the events tied to that owner's lots.
    if (ID_Proprietario > 0)
        sql += QStringLiteral(" and L.Proprietario_Lote = ") + vx::sqlNumber(ID_Proprietario);
    // Keeps the rows of a resource and shift together in time order. When two events start at the
    // same instant, the higher type code comes first, for instance 200 before 100.
    return sql + QStringLiteral(" Order By E.ID_Recurso, Turno_Atual, E.Data_Inicio_Evento, E.ID_Tipo_Evento Desc");
}

void TfrmPR_Relatorio_Producao_por_Recurso::btnFiltrarClick()
{
    // One message serves both dates; the focus goes to the first one that is empty.
    if (edtData_Finalizacao_Inicial->isEmpty() || edtData_Finalizacao_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar um período"));
        (edtData_Finalizacao_Inicial->isEmpty() ? edtData_Finalizacao_Inicial : edtData_Finalizacao_Final)->setFocus();
        return;
    }
    const QDate inicial = edtData_Finalizacao_Inicial->date(), final_ = edtData_Finalizacao_Final->date();
    if (inicial > final_) {
        vx::information(QStringLiteral("Data Inicial não pode ser maior que a Data Final"));
        edtData_Finalizacao_Inicial->setFocus();
        return;
    }
    // A null key means no resource was picked and becomes 0 below, which Sentenca takes as all
    // resources.
    const vx::Value recurso = dblkpRecurso_Processo->keyValue();
    {
        // The inner block ends the waiting message's lifetime as soon as the select returns,
        // before the empty-result message or the preview appears.
        Mensagem_Aguarde aguarde;
        Reabrir_Tabela(cdsPR_Recurso_Evento, Sentenca(frmMain->Empresa_Atual, recurso.isNull() ? 0 : int(recurso.toInt()), inicial,
                                                      final_, ID_Proprietario_do_Lote));
    }
    if (cdsPR_Recurso_Evento.isEmpty()) {
        vx::information(QStringLiteral("Não existem informações com os parâmetros informados"));
        return;
    }
    TrptPR_Relatorio_Producao_por_Recurso relatorio(this);
    relatorio.cdsPR_Recurso_Evento.cloneCursor(cdsPR_Recurso_Evento);
    // The report receives the dates as typed, although the select extends the period to shift
    // boundaries.
    relatorio.Data_Inicial_Relatorio = inicial;
    relatorio.Data_Final_Relatorio = final_;
    relatorio.Visualizar();
}

void registerWindows_UfrmPR_Relatorio_Producao_por_Recurso()
{
    vx::registerWindow<TfrmPR_Relatorio_Producao_por_Recurso>(QStringLiteral("TfrmPR_Relatorio_Producao_por_Recurso"));
}
