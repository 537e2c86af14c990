/*
 * Lists lot reservations of the current company in a read-only grid and opens, prints or reloads
 * them. On showing, the window first takes the inputs left as properties, then builds a select
 * from them and loads the dataset that the grid, the navigation buttons and the report share. A
 * double click opens the reservation window over the current row and reloads the list afterwards.
 * Whether any reservation was changed is collected in one flag, which is handed back as a property
 * when the dialog ends.
 */
#include "client/stock/UfrmCE_Consulta_Lote_Reserva.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Inventario_Eletronico.h"
#include "client/stock/UfrmCE_Lote_Reserva.h"
#include "client/stock/UrptCE_Consulta_Lote_Reserva.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QAbstractItemView>
#include <QShowEvent>
#include <QToolButton>
#include <QVariantMap>

namespace Consulta_Lote_Reserva {

struct Coluna {
    const char *Campo;
    const char *Titulo;
};

// The order here is the order of the grid's columns. A name must match both a field declared in
// the constructor and a column or alias of the select; the remaining declared fields are hidden
// and serve the double click or travel with the rows.
const Coluna kColunas[] = {
    {"Numero_de_Lote", "Lote"},
    {"Descricao_Lote", "Descrição do Lote"},
    {"Data_e_Hora_Reserva", "Dt. Reserva"},
    {"Qtde_Reservada", "Qtde. Reserv."},
    {"Nome_Razao_Representante", "Representante"},
    {"Reserva_Ativa", "Ativa"},
    {"Descricao_Entidade", "Responsável Inclusão"},
    {"Entidade_Desativacao", "Responsável Desativação"},
    {"Data_e_Hora_Desativacao", "Dt. Desativação"},
};

} // namespace Consulta_Lote_Reserva

TfrmCE_Consulta_Lote_Reserva::TfrmCE_Consulta_Lote_Reserva(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Consulta_Lote_Reserva"));
    setWindowTitle(QStringLiteral("Consulta de Lotes Reservados por Representante"));
    resize(1000, 480);
    cdsCE_Lote_Reserva.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Lote_Reserva"));
    dsCE_Lote_Reserva.setDataSet(&cdsCE_Lote_Reserva);
    // Keeps typing in a bound control from putting the dataset into edit; changes to a reservation
    // go through its own window.
    dsCE_Lote_Reserva.setAutoEdit(false);

    using vx::FieldType;
    // The lot's series and number travel with the rows: a reservation is opened by them,
    // never by re-reading the lot's text.
    vx::declareFields(cdsCE_Lote_Reserva, {{"Numero_de_Lote", "Lote", FieldType::String, 12},
                                           {"Descricao_Lote", "Descrição do Lote", FieldType::String, 80},
                                           {"Data_e_Hora_Reserva", "Dt. Reserva", FieldType::DateTime},
                                           {"Qtde_Reservada", "Qtde. Reserv.", FieldType::BCD, 3},
                                           {"Nome_Razao_Representante", "Representante", FieldType::String, 60},
                                           {"Reserva_Ativa", "Ativa", FieldType::String, 3},
                                           {"Descricao_Entidade", "Responsável Inclusão", FieldType::String, 60},
                                           {"Entidade_Desativacao", "Responsável Desativação", FieldType::String, 60},
                                           {"Data_e_Hora_Desativacao", "Dt. Desativação", FieldType::DateTime},
                                           {"ID_Lote_Reserva", "Reserva", FieldType::Integer, 0, vx::Hidden},
                                           {"Razao_Social", "Terceiro", FieldType::String, 60, vx::Hidden},
                                           {"Nome_Almoxarifado", "Almoxarifado", FieldType::String, 30, vx::Hidden},
                                           {"Entidade_Atual", "Usuário", FieldType::String, 60, vx::Hidden},
                                           {"Serie_Lote", "Série", FieldType::FixedString, 1, vx::Hidden},
                                           {"ID_Lote", "Número do Lote", FieldType::Integer, 0, vx::Hidden}});
    vx::Field *quantidade = cdsCE_Lote_Reserva.fieldByName(QStringLiteral("Qtde_Reservada"));
    // Quantities are exact decimals with three places, matching the display format: 1.5 shows as
    // 1.500.
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("##0.000"));

    vx::FormBuilder form(this);
    auto barra = form.toolBar(QStringLiteral("ToolBar1"));
    btnPrimeiro = barra.button(QStringLiteral("btnPrimeiro"), QStringLiteral("primeiro"), QStringLiteral("Primeiro"),
                               [this] { cdsCE_Lote_Reserva.first(); });
    btnAnterior = barra.button(QStringLiteral("btnAnterior"), QStringLiteral("anterior"), QStringLiteral("Anterior"),
                               [this] { cdsCE_Lote_Reserva.prior(); });
    btnProximo = barra.button(QStringLiteral("btnProximo"), QStringLiteral("proximo"), QStringLiteral("Próximo"),
                              [this] { cdsCE_Lote_Reserva.next(); });
    btnUltimo = barra.button(QStringLiteral("btnUltimo"), QStringLiteral("ultimo"), QStringLiteral("Último"),
                             [this] { cdsCE_Lote_Reserva.last(); });
    barra.separator();
    btnImprimir = barra.button(QStringLiteral("btnImprimir"), QStringLiteral("imprimir"), QStringLiteral("Imprimir"),
                               [this] { btnImprimirClick(); });

    grdPR_Expedicao = form.add(QStringLiteral("grdPR_Expedicao"), new vx::DBGrid(&dsCE_Lote_Reserva),
                               QStringLiteral("Lotes Reservados"));
    grdPR_Expedicao->setReadOnly(true);
    grdPR_Expedicao->setConfirmDelete(false);
    grdPR_Expedicao->setSelectionBehavior(QAbstractItemView::SelectRows);
    std::vector<vx::DBGridColumn> colunas;
    for (const Consulta_Lote_Reserva::Coluna &c : Consulta_Lote_Reserva::kColunas) {
        vx::DBGridColumn coluna;
        coluna.fieldName = QString::fromLatin1(c.Campo);
        // The titles hold accented letters and need decoding as UTF-8, while the field names are
        // plain ASCII and read the same as Latin-1.
        coluna.title = QString::fromUtf8(c.Titulo);
        coluna.readOnly = true;
        colunas.push_back(coluna);
    }
    grdPR_Expedicao->setColumns(std::move(colunas));
    grdPR_Expedicao->onTitleClick = [this](vx::Field *f) { grdPR_ExpedicaoTitleClick(f); };
    grdPR_Expedicao->onDoubleClick = [this] { grdPR_ExpedicaoDblClick(); };
}

void TfrmCE_Consulta_Lote_Reserva::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; skipping them avoids running the select again and losing the user's place in the
    // list.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// The inputs an opener of another area left as properties (the menu, the lot register).
void TfrmCE_Consulta_Lote_Reserva::Ler_Propriedades()
{
    // The record Lote comes as one map of its members; a member left out keeps its default.
    if (const QVariant v = vx::takeProperty(this, "Lote"); v.isValid()) {
        const QVariantMap lote = v.toMap();
        Lote.Serie_Lote = lote.value(QStringLiteral("Serie_Lote")).toString();
        Lote.ID_Lote = lote.value(QStringLiteral("ID_Lote")).toLongLong();
        Lote.ID_Almoxarifado = lote.value(QStringLiteral("ID_Almoxarifado")).toInt();
        Lote.ID_Terceiro = lote.value(QStringLiteral("ID_Terceiro")).toLongLong();
        Lote.Qtde_Reservada = lote.value(QStringLiteral("Qtde_Reservada")).toDouble();
    }
    vx::takeProperty(this, "Nao_Mostrar_Reservas_Inativas", Nao_Mostrar_Reservas_Inativas);
}

void TfrmCE_Consulta_Lote_Reserva::FormShow()
{
    // The inputs have to be read before loading, because the select takes its lot filter and the
    // inactive switch from them.
    Ler_Propriedades();
    Carregar_Reservas();
}

// Names and descriptions come from scalar subselects instead of joins, so a reservation whose lot,
// representative or deactivating user is not found still appears, with that column null. The
// current user's name is repeated on every row as Entidade_Atual.
QString TfrmCE_Consulta_Lote_Reserva::Sentenca_SQL_Reservas() const
{
    // One arg call with three values fills the markers in a single pass, so a percent sign
    // followed by a digit inside an inserted value is not taken for another marker.
    QString sql =
        QStringLiteral("Select A.ID_Lote_Reserva, A.Qtde_Reservada, A.Data_e_Hora_Reserva, A.Data_e_Hora_Desativacao,"
                       " Case When A.Reserva_Ativa = 'S' Then 'Sim' When A.Reserva_Ativa = 'N' Then 'Não' Else '' End as Reserva_Ativa,"
                       " %1 as Numero_de_Lote, A.Serie_Lote, A.ID_Lote,"
                       " (Select T.Razao_Social From PG_Terceiro T Where T.ID_Terceiro = A.ID_Terceiro) as Razao_Social,"
                       " (Select R.Nome_Razao_Representante From PG_Representante R Where R.ID_Representante = A.ID_Representante)"
                       " as Nome_Razao_Representante,"
                       " (Select X.Nome_Almoxarifado From PG_Almoxarifado X Where X.ID_Almoxarifado = A.ID_Almoxarifado) as Nome_Almoxarifado,"
                       " (Select E.Descricao_Entidade From CA_Entidade E Where E.ID_Entidade = A.ID_Resp_Inclusao) as Descricao_Entidade,"
                       " (Select L.Descricao_Lote From CE_Lote L Where L.ID_Empresa = A.ID_Empresa and L.Serie_Lote = A.Serie_Lote"
                       " and L.ID_Lote = A.ID_Lote) as Descricao_Lote,"
                       " (Select D.Descricao_Entidade From CA_Entidade D Where D.ID_Entidade = A.ID_Resp_Desativacao_Reserva)"
                       " as Entidade_Desativacao,"
                       " (Select U.Descricao_Entidade From CA_Entidade U Where U.ID_Entidade = %2) as Entidade_Atual"
                       "  From CE_Lote_Reserva A  Where A.ID_Empresa = %3")
            .arg(Inventario_Eletronico::Numero_de_Lote(QStringLiteral("A.Serie_Lote"), QStringLiteral("A.ID_Lote")),
                 vx::sqlNumber(frmMain->Entidade_Atual), vx::sqlNumber(frmMain->Empresa_Atual));
    const QString serie = Lote.Serie_Lote.trimmed();
    // The filter has three widths. With a warehouse, the warehouse, third party, series and number
    // must all match, so the caller has to fill all four: warehouse 5, third party 12, series A
    // and lot 100 list only that lot's reservations there. With warehouse 0, series A and lot 100
    // list them across all warehouses and third parties. If the series is blank or the number is 0
    // as well, no lot filter is added and the whole company is listed.
    if (Lote.ID_Almoxarifado > 0)
        sql += QStringLiteral("    and A.ID_Almoxarifado = %1    and A.ID_Terceiro = %2    and A.Serie_Lote = %3    and A.ID_Lote = %4")
                   .arg(vx::sqlNumber(Lote.ID_Almoxarifado), vx::sqlNumber(Lote.ID_Terceiro), vx::sqlText(serie),
                        vx::sqlNumber(Lote.ID_Lote));
    else if (!serie.isEmpty() && Lote.ID_Lote > 0)
        sql += QStringLiteral("    and A.Serie_Lote = %1    and A.ID_Lote = %2").arg(vx::sqlText(serie), vx::sqlNumber(Lote.ID_Lote));
    // Keeps only rows marked 'S', so a row with a null or other mark is left out too, not just
    // those marked 'N'.
    if (Nao_Mostrar_Reservas_Inativas)
        sql += QStringLiteral("    and A.Reserva_Ativa = 'S'");
    // The A. prefix sorts by the stored letter and not by the translated text of the same name. In
    // descending order 'S' comes before 'N', so active reservations come first, and within each
    // group the oldest comes first.
    return sql + QStringLiteral("  Order By A.Reserva_Ativa Desc, A.Data_e_Hora_Reserva");
}

void TfrmCE_Consulta_Lote_Reserva::Carregar_Reservas()
{
    Reabrir_Tabela(cdsCE_Lote_Reserva, Sentenca_SQL_Reservas());
}

void TfrmCE_Consulta_Lote_Reserva::grdPR_ExpedicaoTitleClick(vx::Field *Campo)
{
    // A calculated field is skipped, as is a title click that brings no field.
    if (Campo && !Campo->isCalculated())
        vx::DBGrid::sortByField(Campo);
}

void TfrmCE_Consulta_Lote_Reserva::grdPR_ExpedicaoDblClick()
{
    vx::ClientDataSet &ds = cdsCE_Lote_Reserva;
    // Without a current row, or without the permission to open reservations, the double click ends
    // here with no message from this method.
    if (!ds.active() || ds.isEmpty() || !frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Abrir_Reservas_de_Lotes, false))
        return;
    {
        // The inner block destroys the reservation window before the list is loaded again.
        TfrmCE_Lote_Reserva reserva(this);
        reserva.ID_Lote_Reserva = int(ds.fieldByName(QStringLiteral("ID_Lote_Reserva"))->asInteger());
        // Opened for one lot, the window passes on that lot with its warehouse and third party.
        // Opened without a lot, it takes the series and number from the clicked row and leaves
        // warehouse and third party at the reservation window's own defaults.
        if (Lote.ID_Lote > 0) {
            reserva.Serie_Lote = Lote.Serie_Lote.trimmed();
            reserva.ID_Lote = Lote.ID_Lote;
            reserva.ID_Almoxarifado = Lote.ID_Almoxarifado;
            reserva.ID_Terceiro = Lote.ID_Terceiro;
        } else {
            reserva.Serie_Lote = ds.fieldByName(QStringLiteral("Serie_Lote"))->asString().trimmed();
            reserva.ID_Lote = ds.fieldByName(QStringLiteral("ID_Lote"))->asInteger();
        }
        vx::showModal(reserva);
        // The flag is only ever raised here, so one saved change is still reported after later
        // reservations are opened and closed without saving.
        if (reserva.Atualizacao_OK)
            Modificacoes_Efetuadas_na_Reserva = true;
    }
    // Runs after every opening, saved or not, with the same filter as before, so a reservation
    // just deactivated drops out when inactive ones are hidden.
    Carregar_Reservas();
}

void TfrmCE_Consulta_Lote_Reserva::btnImprimirClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Imprimir_Reservas_de_Lotes, false)) {
        vx::information(QStringLiteral("Impressão não disponível para o usuário atual"));
        return;
    }
    TrptCE_Consulta_Lote_Reserva relatorio(this);
    // The report works on a cursor cloned from the rows already loaded, so it follows the list's
    // current filter and no new select is run here. The clone has to be made before Visualizar.
    relatorio.cdsCE_Lote_Reserva.cloneCursor(cdsCE_Lote_Reserva, false, false);
    relatorio.Visualizar();
}

// In QDialog accept, reject and the window's close button all end up in done, so the result is
// published whichever way the user leaves.
void TfrmCE_Consulta_Lote_Reserva::done(int result)
{
    // Set before the base call, which hides the dialog and emits finished, so an opener that knows
    // the window only as a QWidget already finds the answer there.
    setProperty("Modificacoes_Efetuadas_na_Reserva", Modificacoes_Efetuadas_na_Reserva);
    cdsCE_Lote_Reserva.close();
    QDialog::done(result);
}

void registerWindows_UfrmCE_Consulta_Lote_Reserva()
{
    // The text is the key by which other areas open this window through the registry; changing it
    // means changing those callers too.
    vx::registerWindow<TfrmCE_Consulta_Lote_Reserva>(QStringLiteral("TfrmCE_Consulta_Lote_Reserva"));
}
