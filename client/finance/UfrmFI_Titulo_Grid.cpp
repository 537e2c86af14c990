/*
 * Shows the titles of a chosen third party in one grid and their sums per company group in a
 * second one. The caller sets the filters as properties before the window appears; the first-show
 * handler moves them into the fields, builds the where clause from them, runs the select and then
 * adds up the rows it brought. The totals therefore depend on the list being open already, and
 * they are kept in a dataset filled in memory. Double-clicking a row opens the title window on
 * that title, if the user's permissions allow it.
 */
#include "client/finance/UfrmFI_Titulo_Grid.h"

#include "client/finance/Escopo_Terceiro.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QShowEvent>

#include <algorithm>
#include <array>
#include <map>

namespace {

namespace Status = vx::domain::Status_Titulo;

// Each pair links a list column to the total column that receives its sum. The position in this
// table is also the index into the six sums of Totalizar_por_Grupo, so a new pair needs a larger
// array there and a field in both datasets.
const char *const kTotais[][2] = {{"Titulo_Valor", "Total_Titulo_Valor"}, {"Titulo_Saldo", "Total_Titulo_Saldo"},
                                  {"Juros_Valor", "Total_Juros_Valor"},   {"Juros_Saldo", "Total_Juros_Saldo"},
                                  {"Multa_Valor", "Total_Multa_Valor"},   {"Multa_Saldo", "Total_Multa_Saldo"}};

// A title counts as open while principal, interest or fine is still owed: balances of 0, 12.50 and
// null add up to 12.50 and pass. IsNull is needed because one null would make the whole sum null
// and drop the row.
const QString kEm_Aberto = QStringLiteral("(IsNull(A.Titulo_Saldo, 0) + IsNull(A.Juros_Saldo, 0) + IsNull(A.Multa_Saldo, 0)) > 0");

} // namespace

TfrmFI_Titulo_Grid::TfrmFI_Titulo_Grid(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Titulo_Grid"));
    setWindowTitle(QStringLiteral("Títulos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(1000, 520);
    using FT = vx::FieldType;
    const QString formato = QStringLiteral("#,###,###,##0.00");
    // Only the list is bound to a server provider; the totals dataset gets its rows from
    // Totalizar_por_Grupo.
    cdsFI_Titulo_Grid.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"));
    // The names must match the columns and aliases of the select in FormShow. The two hidden
    // fields are still read by code: ID_Titulo by the double click and Descricao_Empresa_Grupo as
    // the grouping key.
    vx::declareFields(cdsFI_Titulo_Grid, {{"Nome_Fantasia_Empresa", "Empresa", FT::String},
                                          {"Numero_Titulo", "Título", FT::String, 11},
                                          {"Descr_Especie_Titulo", "Espécie", FT::String},
                                          {"Data_Emissao", "Emissão", FT::Date},
                                          {"Data_Vencimento", "Vencimento", FT::Date},
                                          {"Titulo_Valor", "Vlr. Nominal", FT::BCD},
                                          {"Titulo_Saldo", "Saldo", FT::BCD},
                                          {"Juros_Valor", "Juros", FT::BCD},
                                          {"Juros_Saldo", "Saldo Juros", FT::BCD},
                                          {"Multa_Valor", "Multa", FT::BCD},
                                          {"Multa_Saldo", "Saldo Multa", FT::BCD},
                                          {"Descr_Conta_Grupo", "Grupo da Conta", FT::String},
                                          {"Descr_Conta", "Conta", FT::String},
                                          {"ID_Titulo", "Código", FT::Integer, 0, vx::Hidden},
                                          {"Descricao_Empresa_Grupo", "Grupo de Empresas", FT::String, 0, vx::Hidden}});
    vx::declareFields(cdsFI_Titulo_Grid_Totais, {{"Descricao_Empresa_Grupo", "Grupo de Empresas", FT::String, 50},
                                                 {"Total_Titulo_Valor", "Vlr. Nominal", FT::BCD, 18},
                                                 {"Total_Titulo_Saldo", "Saldo", FT::BCD, 18},
                                                 {"Total_Juros_Valor", "Juros", FT::BCD, 18},
                                                 {"Total_Juros_Saldo", "Saldo Juros", FT::BCD, 18},
                                                 {"Total_Multa_Valor", "Multa", FT::BCD, 18},
                                                 {"Total_Multa_Saldo", "Saldo Multa", FT::BCD, 18}});
    for (const auto &[valor, total] : kTotais) {
        cdsFI_Titulo_Grid.fieldByName(QString::fromLatin1(valor))->setDisplayFormat(formato);
        cdsFI_Titulo_Grid_Totais.fieldByName(QString::fromLatin1(total))->setDisplayFormat(formato);
    }
    for (const char *data : {"Data_Emissao", "Data_Vencimento"})
        cdsFI_Titulo_Grid.fieldByName(QString::fromLatin1(data))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    dsFI_Titulo_Grid.setDataSet(&cdsFI_Titulo_Grid);
    dsFI_Titulo_Grid.setAutoEdit(false);
    dsFI_Titulo_Grid_Totais.setDataSet(&cdsFI_Titulo_Grid_Totais);
    dsFI_Titulo_Grid_Totais.setAutoEdit(false);

    vx::FormBuilder form(this);
    form.label(QStringLiteral("lblDetalhamento"), QStringLiteral("Detalhamento de Títulos do Cliente/Fornecedor selecionado:"));
    dbgTitulo_Grid = form.add(QStringLiteral("dbgTitulo_Grid"), new vx::DBGrid(&dsFI_Titulo_Grid), QStringLiteral("Títulos"));
    form.label(QStringLiteral("lblTotais"), QStringLiteral("Valores Totais por Grupo de Empresas:"));
    DBGrid1 = form.add(QStringLiteral("DBGrid1"), new vx::DBGrid(&dsFI_Titulo_Grid_Totais), QStringLiteral("Totais"));
    for (vx::DBGrid *grade : {dbgTitulo_Grid, DBGrid1}) {
        grade->setReadOnly(true);
        grade->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };
    }
    dbgTitulo_Grid->onDoubleClick = [this] { dbgTitulo_GridDblClick(); };
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. Skipping them keeps the select from running again each time that happens.
void TfrmFI_Titulo_Grid::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// Builds the part of the where clause that follows the species filter. The pieces are joined with
// "and", so a piece containing an "or" must bring its own parentheses. The aliases A and T refer
// to the joins written in FormShow.
QString TfrmFI_Titulo_Grid::Condicoes() const
{
    QStringList condicoes;
    // The position: the first flag that applies.
    const QString hoje = vx::sqlDate(vx::today());
    const QString ativo = QStringLiteral("A.ID_Status_Titulo = ") + vx::sqlNumber(Status::Ativo);
    // A title due today is still "a vencer": with today at 10/05, a due date of 10/05 goes here
    // and 09/05 goes to the overdue branch. The receivable and payable flags yield the same
    // condition, so only the species list given by the caller can separate the two sides.
    if (Posicao_Atual_Titulos_a_Receber_a_Vencer || Posicao_Atual_Titulos_a_Pagar_a_Vencer)
        condicoes << QStringLiteral("A.Data_Vencimento >= ") + hoje << ativo << kEm_Aberto;
    else if (Posicao_Atual_Titulos_a_Receber_em_Atraso || Posicao_Atual_Titulos_a_Pagar_em_Atraso)
        condicoes << QStringLiteral("A.Data_Vencimento < ") + hoje << ativo << kEm_Aberto;
    else if (Posicao_Atual_Titulos_a_Receber_Liquidados || Posicao_Atual_Titulos_a_Pagar_Liquidados)
        condicoes << QStringLiteral("A.ID_Status_Titulo = ") + vx::sqlNumber(Status::Liquidado);
    // 30/12/1899 is day zero of the Delphi date type, so a date left at zero is treated like an
    // invalid one and sets no starting date.
    if (Data_Inicial_para_Consulta.isValid() && Data_Inicial_para_Consulta > QDate(1899, 12, 30))
        condicoes << ativo << kEm_Aberto << QStringLiteral("A.Data_Emissao >= ") + vx::sqlDate(Data_Inicial_para_Consulta);
    // An empty result means no company restriction; adding it would leave two "and" in a row and
    // break the select.
    if (const QString empresas = Condicao_Empresas(QStringLiteral("A.ID_Empresa"), Todas_as_Filiais, Todas_as_Empresas); !empresas.isEmpty())
        condicoes << empresas;
    // Added without a test for empty, so Condicao_Terceiros has to return a condition here. It
    // filters on the CNPJ/CPF rather than on the third party's ID, which is why the select needs
    // PG_Terceiro.
    condicoes << Condicao_Terceiros(QStringLiteral("T.CNPJ_CPF"), ID_Terceiro_Selecionado, Trazer_Todas_Filiais_Terceiro_Selecionado);
    return condicoes.join(QStringLiteral("  and "));
}

void TfrmFI_Titulo_Grid::FormShow()
{
    // The properties must be taken before the select is assembled, because Condicoes reads the
    // fields and not the properties.
    vx::takeProperty(this, "ID_Especies_Titulo", ID_Especies_Titulo);
    vx::takeProperty(this, "ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
    vx::takeProperty(this, "Todas_as_Filiais", Todas_as_Filiais);
    vx::takeProperty(this, "Todas_as_Empresas", Todas_as_Empresas);
    vx::takeProperty(this, "Trazer_Todas_Filiais_Terceiro_Selecionado", Trazer_Todas_Filiais_Terceiro_Selecionado);
    vx::takeProperty(this, "Data_Inicial_para_Consulta", Data_Inicial_para_Consulta);
    vx::takeProperty(this, "Posicao_Atual_Titulos_a_Receber_a_Vencer", Posicao_Atual_Titulos_a_Receber_a_Vencer);
    vx::takeProperty(this, "Posicao_Atual_Titulos_a_Receber_em_Atraso", Posicao_Atual_Titulos_a_Receber_em_Atraso);
    vx::takeProperty(this, "Posicao_Atual_Titulos_a_Receber_Liquidados", Posicao_Atual_Titulos_a_Receber_Liquidados);
    vx::takeProperty(this, "Posicao_Atual_Titulos_a_Pagar_a_Vencer", Posicao_Atual_Titulos_a_Pagar_a_Vencer);
    vx::takeProperty(this, "Posicao_Atual_Titulos_a_Pagar_em_Atraso", Posicao_Atual_Titulos_a_Pagar_em_Atraso);
    vx::takeProperty(this, "Posicao_Atual_Titulos_a_Pagar_Liquidados", Posicao_Atual_Titulos_a_Pagar_Liquidados);
    // The species come from the caller as text: only a list of whole numbers enters the select.
    const QString especies = vx::sqlNumberList(ID_Especies_Titulo).value_or(QString());
    // Lives until the end of the method, so it covers both the query and the totals.
    Mensagem_Aguarde aguarde;
    // The left joins keep titles that lack a species, account or group. The account is matched by
    // company and number together; matching by number alone could repeat a title and inflate the
    // totals. An empty or rejected species list becomes "in (0)", since "in ()" is not valid SQL.
    // Both arguments go into one arg call, so a "%1" inside the conditions is not replaced in
    // turn.
    Reabrir_Tabela(cdsFI_Titulo_Grid,
                   QStringLiteral("Select E.Nome_Fantasia_Empresa, A.FI_Numero_Titulo + '/' + A.FI_Parcela_Titulo as Numero_Titulo,"
                                  " S.Descr_Especie_Titulo, A.Data_Emissao, A.Data_Vencimento, A.Titulo_Valor, A.Titulo_Saldo, A.Juros_Valor,"
                                  " A.Juros_Saldo, A.Multa_Valor, A.Multa_Saldo, G.Descr_Conta_Grupo, C.Descr_Conta, A.ID_Titulo,"
                                  " K.Descricao_Empresa_Grupo"
                                  "  From FI_Titulo A"
                                  "  Inner Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro"
                                  "  Inner Join PG_Empresa E On E.ID_Empresa = A.ID_Empresa"
                                  "  Left Outer Join PG_Empresa_Grupo K On K.ID_Empresa_Grupo = E.ID_Empresa_Grupo"
                                  "  Left Outer Join FI_Especie_Titulo S On S.ID_Especie_Titulo = A.ID_Especie_Titulo"
                                  "  Left Outer Join FI_Conta C On C.ID_Empresa = A.ID_Empresa_Conta and C.ID_Conta = A.ID_Conta"
                                  "  Left Outer Join FI_Conta_Grupo G On G.ID_Conta_Grupo = C.ID_Conta_Grupo"
                                  "  Where A.ID_Especie_Titulo in (%1)  and %2  Order By A.Data_Vencimento, A.ID_Titulo")
                       .arg(especies.isEmpty() ? QStringLiteral("0") : especies, Condicoes()));
    Totalizar_por_Grupo();
}

// Adds up the rows already in the list dataset without asking the server again, so it must run
// after the list is opened.
void TfrmFI_Titulo_Grid::Totalizar_por_Grupo()
{
    // Exact sums of the rows shown, one line per company group in the group's order.
    std::map<QString, std::array<vx::Decimal, 6>> grupos;
    for (cdsFI_Titulo_Grid.first(); !cdsFI_Titulo_Grid.eof(); cdsFI_Titulo_Grid.next()) {
        // The first row of a group creates its entry with default sums. Trimming makes "Norte "
        // and "Norte" one group: rows of 100.00 and 50.25 under them give a single line of 150.25.
        // The map keeps its keys sorted, which gives the order of the totals grid.
        auto &somas = grupos[cdsFI_Titulo_Grid.fieldByName(QStringLiteral("Descricao_Empresa_Grupo"))->asString().trimmed()];
        for (std::size_t i = 0; i < somas.size(); ++i)
            somas[i] = somas[i] + cdsFI_Titulo_Grid.fieldByName(QString::fromLatin1(kTotais[i][0]))->asDecimal();
    }
    // The loop left the cursor at the end, so the list goes back to its first row.
    cdsFI_Titulo_Grid.first();
    // The dataset is created at the first show and only emptied at later ones, so old totals don't
    // pile up when the window is shown again.
    if (cdsFI_Titulo_Grid_Totais.active())
        cdsFI_Titulo_Grid_Totais.emptyDataSet();
    else
        cdsFI_Titulo_Grid_Totais.createDataSet();
    for (const auto &[grupo, somas] : grupos) {
        cdsFI_Titulo_Grid_Totais.append();
        cdsFI_Titulo_Grid_Totais.fieldByName(QStringLiteral("Descricao_Empresa_Grupo"))->setAsString(grupo);
        for (std::size_t i = 0; i < somas.size(); ++i)
            cdsFI_Titulo_Grid_Totais.fieldByName(QString::fromLatin1(kTotais[i][1]))->setAsDecimal(somas[i]);
        cdsFI_Titulo_Grid_Totais.post();
    }
    cdsFI_Titulo_Grid_Totais.first();
}

void TfrmFI_Titulo_Grid::dbgTitulo_GridDblClick()
{
    // The permission is tested first, then that the list is open, and only then whether it has
    // rows.
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Abrir_Titulo_da_Posicao, false) || !cdsFI_Titulo_Grid.active()
        || cdsFI_Titulo_Grid.isEmpty())
        return;
    // An ID of 0 would make the title window open its search instead of a title, so only positive
    // IDs go on. The ID is set as a property because the window is opened by its registered name,
    // without its class being known here.
    const int titulo = int(cdsFI_Titulo_Grid.fieldByName(QStringLiteral("ID_Titulo"))->asInteger());
    if (titulo > 0)
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Titulo"), this, [titulo](QWidget &w) { w.setProperty("ID_Titulo", titulo); });
}

// Until this has run, the window can't be opened by name through the registry; the text is the key
// callers must use.
void registerWindows_UfrmFI_Titulo_Grid()
{
    vx::registerWindow<TfrmFI_Titulo_Grid>(QStringLiteral("TfrmFI_Titulo_Grid"));
}
