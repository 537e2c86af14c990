/*
 * Collects the criteria for the carrier listing and turns them into one SQL select, which the
 * window that opened the dialog runs. The pickers keep ids in members, where 0 means no criterion,
 * while the read-only edits only show names. btnFiltrarClick starts from the shared base select,
 * appends a condition for each criterion filled in, and accepts. done then publishes the text as a
 * property, because the opener reads its results through properties of the closed window. The
 * listing window also uses the base select by itself, to open its grid without rows.
 */
#include "client/invoicing/UfrmFA_Procura_Saidas_por_Transportadora.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Procura_Municipio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CloseWhenDeactivated.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

// The text ends right after the company condition, so callers extend it by appending " and ..."
// pieces and put the order clause last. Anything added here after the Where would have to keep
// that ending open.
QString Sentenca_Saidas_por_Transportadora(int ID_Empresa)
{
    // Sum over no rows gives null, so the returned goods are wrapped in IsNull; without it an
    // invoice with no returns would lose its whole value. For example, 1000.00 with returns of
    // 250.00 shows 1250.00, and with none it stays 1000.00. The municipality is a subquery and not
    // a join, so a customer without a matching one still appears, with an empty name.
    return QStringLiteral(
               "Select TR.Nome_Razao_Transportadora, F.ID_Terceiro, T.Nome_Fantasia, F.ID_Serie, F.ID_Nota_Fiscal, F.Data_Emissao_NF_Fat, "
               "F.Data_Saida_NF_Fat, IsNull(F.Valor_Total_Frete_NF_Fat, 0) as Valor_Total_Frete_NF_Fat, C.Placa, TC.Descricao_Tipo_Caminhao, "
               "E.Descricao_Entidade, F.Qtde_Vol_Transportados, F.Peso_Total_Liquido_NF_Fat, F.Peso_Total_Bruto_NF_Fat, F.Peso_Total_Emb_NF_Fat, "
               "IsNull(F.Valor_Total_Seguro_NF_Fat, 0) as Valor_Total_Seguro_NF_Fat, F.ID_Empresa, F.ID_Status_Faturamento, CA.ID_Carregamento, "
               "CA.Data_Inclusao, CA.Data_Conclusao, F.Custo_Frete_NF_Fat, "
               "Cast(IsNull(F.Valor_Total_NF_Fat, 0) + IsNull((Select Sum(R.Valor_Mercadoria_Retorno) From FA_Nota_Fiscal_Retorno R "
               "Where R.ID_Serie = F.ID_Serie and R.ID_Nota_Fiscal = F.ID_Nota_Fiscal), 0) as decimal(18,2)) as Valor_Total_NF_Fat, "
               "IsNull((Select M.Nome_Municipio From PG_Municipio M Where M.ID_Pais = T.ID_Pais and M.Codigo_Estado = T.Codigo_Estado "
               "and M.ID_Municipio = T.ID_Municipio), '') as Nome_Municipio "
               "From FA_Nota_Fiscal F "
               "Inner Join FA_Carregamento CA On CA.ID_Carregamento = F.ID_Carregamento "
               "Inner Join PT_Entrada_Saida PT On PT.ID_PT_Entrada_Saida = CA.ID_PT_Entrada_Saida "
               "Inner Join PG_Caminhao C On C.ID_Empresa = F.ID_Empresa and C.ID_Caminhao = PT.ID_Caminhao "
               "Inner Join PG_Tipo_Caminhao TC On TC.ID_Tipo_Caminhao = C.ID_Tipo_Caminhao "
               "Inner Join PG_Terceiro T On T.ID_Terceiro = F.ID_Terceiro "
               "Inner Join CA_Entidade E On E.ID_Entidade = F.ID_Resp_Emissao_NF "
               "Inner Join PG_Transportadora TR On TR.ID_Empresa = F.ID_Empresa and TR.ID_Transportadora = F.ID_Transportadora "
               "Where F.ID_Empresa = ")
           + vx::sqlNumber(ID_Empresa);
}

// Lays out the rows from top to bottom and opens the list of freight payers at the end. The object
// names given to the fields matter: btnFiltrarClick finds the customer button by its name to move
// the focus there.
TfrmFA_Procura_Saidas_por_Transportadora::TfrmFA_Procura_Saidas_por_Transportadora(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFA_Procura_Saidas_por_Transportadora"));
    setWindowTitle(QStringLiteral("Filtro de Saídas por Transportadora"));
    vx::FormBuilder form(this);
    // Builds one picker row: a read-only edit followed by a "..." button. The edit is read-only
    // because the filter uses the id behind it, and typed text would no longer match that id. The
    // lambda holds form by reference, so it can only be used while the constructor runs.
    const auto escolha = [&form](const QString &rotulo, const QString &nome, const QString &botao, std::function<void()> clique) {
        auto linha = form.row();
        auto *caixa = linha.field<QLineEdit>(rotulo, nome);
        caixa->setReadOnly(true);
        vx::fixWidthToDigits(caixa, 40);
        linha.button(botao, QStringLiteral("..."), std::move(clique))->setFixedWidth(32);
        linha.stretch();
        return caixa;
    };
    edtCliente = escolha(QStringLiteral("Cliente"), QStringLiteral("edtCliente"), QStringLiteral("btnCliente"), [this] { btnClienteClick(); });
    edtTransportadora = escolha(QStringLiteral("Transportadora"), QStringLiteral("edtTransportadora"), QStringLiteral("btnTransportadora"),
                                [this] { btnTransportadoraClick(); });
    auto frete = form.row();
    dblkpResponsavel_Frete = vx::listLookup(cdsPG_Responsavel_Frete, QStringLiteral("ID_Responsavel_Frete"), QStringLiteral("Descricao_Responsavel_Frete"));
    frete.field(QStringLiteral("Responsável pelo Frete"), QStringLiteral("dblkpResponsavel_Frete"), dblkpResponsavel_Frete);
    vx::fixWidthToDigits(dblkpResponsavel_Frete, 24);
    frete.stretch();
    edtMunicipio = escolha(QStringLiteral("Município"), QStringLiteral("edtMunicipio"), QStringLiteral("btnMunicipio"), [this] { btnMunicipioClick(); });
    auto local = form.row();
    edtEstado = local.field<QLineEdit>(QStringLiteral("Estado"), QStringLiteral("edtEstado"));
    edtPais = local.field<QLineEdit>(QStringLiteral("País"), QStringLiteral("edtPais"));
    // State and country have no button of their own; they are handed to the municipality picker
    // together with its edit.
    for (QLineEdit *nome : {edtEstado, edtPais}) {
        nome->setReadOnly(true);
        vx::fixWidthToDigits(nome, 20);
    }
    local.stretch();
    // Builds a row with the two ends of a period and returns both edits, which std::tie below
    // stores in the members. Either end may stay empty, which leaves the period open on that side.
    const auto periodo = [&form](const QString &rotulo, const QString &inicio, const QString &fim) {
        auto linha = form.row();
        auto *de = linha.field(rotulo, inicio, new vx::DBDateEdit);
        auto *ate = linha.field(QStringLiteral("até"), fim, new vx::DBDateEdit);
        de->setMaximumWidth(140);
        ate->setMaximumWidth(140);
        linha.stretch();
        return std::pair{de, ate};
    };
    std::tie(edtEmissao_Inicial, edtEmissao_Final) =
        periodo(QStringLiteral("Emissão da Nota Fiscal"), QStringLiteral("edtEmissao_Inicial"), QStringLiteral("edtEmissao_Final"));
    std::tie(edtSaida_Inicial, edtSaida_Final) =
        periodo(QStringLiteral("Saída da Nota Fiscal"), QStringLiteral("edtSaida_Inicial"), QStringLiteral("edtSaida_Final"));
    auto botoes = form.row();
    botoes.stretch();
    botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); })->setDefault(true);

    Abrir_Tabela(cdsPG_Responsavel_Frete, QStringLiteral("Geral"), QStringLiteral("dspPG_Responsavel_Frete"),
                 QStringLiteral("Select ID_Responsavel_Frete, Descricao_Responsavel_Frete From PG_Responsavel_Frete"));
    new vx::CloseWhenDeactivated(this);
}

// The first callback prepares the picker before use and the second reads its answer. A missing
// property converts to 0 and qMax turns a negative id into 0, so an answer without a customer also
// drops the one chosen before and blanks its name.
void TfrmFA_Procura_Saidas_por_Transportadora::btnClienteClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &j) { j.setProperty("ID_Tipo_Terceiro_Padrao", 1); },
        [this](QWidget &j) {
            ID_Terceiro = qMax(0, j.property("ID_Terceiro_Selecionado").toInt());
            edtCliente->setText(ID_Terceiro > 0 ? j.property("Razao_Social_Terceiro_Selecionado").toString() : QString());
        });
}

// Works as btnClienteClick does, but the picker needs no preparation, so that callback is empty.
void TfrmFA_Procura_Saidas_por_Transportadora::btnTransportadoraClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Transportadoras"), this, {}, [this](QWidget &j) {
        ID_Transportadora = qMax(0, j.property("Transportadora_Selecionada").toInt());
        edtTransportadora->setText(ID_Transportadora > 0 ? j.property("Razao_Social_Transportadora").toString() : QString());
    });
}

// A municipality is identified by country, state and number together. btnFiltrarClick tests only
// ID_Municipio and then uses all three, so the three members have to change as a set.
void TfrmFA_Procura_Saidas_por_Transportadora::btnMunicipioClick()
{
    Procurar_Municipio(this, ID_Pais, Codigo_Estado, ID_Municipio, edtMunicipio, edtEstado, edtPais);
}

// Refuses to run without a criterion, since the company and status conditions alone would list the
// invoices of all periods. On refusal the dialog stays open and Sentenca_SQL is left untouched.
void TfrmFA_Procura_Saidas_por_Transportadora::btnFiltrarClick()
{
    const int responsavel = dblkpResponsavel_Frete->isEmptyValue() ? 0 : int(dblkpResponsavel_Frete->keyValue().toInt());
    // One end of one period is enough to count as a criterion.
    const bool datas = !edtEmissao_Inicial->isEmpty() || !edtEmissao_Final->isEmpty() || !edtSaida_Inicial->isEmpty() || !edtSaida_Final->isEmpty();
    if (ID_Transportadora <= 0 && ID_Terceiro <= 0 && !datas && responsavel <= 0 && ID_Municipio <= 0) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        findChild<QWidget *>(QStringLiteral("btnCliente"))->setFocus();
        return;
    }
    // The status limit is added here and not in the base select, so other users of that select do
    // not get it.
    QString sql = Sentenca_Saidas_por_Transportadora(frmMain->Empresa_Atual) + QStringLiteral(" and F.ID_Status_Faturamento In (2, 3)");
    if (ID_Transportadora > 0)
        sql += QStringLiteral(" and F.ID_Transportadora = ") + vx::sqlNumber(ID_Transportadora);
    if (ID_Terceiro > 0)
        sql += QStringLiteral(" and F.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    // Adds up to two conditions for one date column. The end is taken at 23:59:59 because the
    // column can hold a time: with an end of 10 March, an invoice of 10 March 15:20 is still
    // included, which a bare date would cut off at midnight.
    const auto periodo = [&sql](const char *coluna, vx::DBDateEdit *inicio, vx::DBDateEdit *fim) {
        if (!inicio->isEmpty())
            sql += QStringLiteral(" and F.%1 >= ").arg(QLatin1String(coluna)) + vx::sqlDate(inicio->date());
        if (!fim->isEmpty())
            sql += QStringLiteral(" and F.%1 <= ").arg(QLatin1String(coluna)) + vx::sqlDateTime(QDateTime(fim->date(), QTime(23, 59, 59)));
    };
    periodo("Data_Emissao_NF_Fat", edtEmissao_Inicial, edtEmissao_Final);
    periodo("Data_Saida_NF_Fat", edtSaida_Inicial, edtSaida_Final);
    if (responsavel > 0)
        sql += QStringLiteral(" and F.ID_Responsavel_Frete = ") + vx::sqlNumber(responsavel);
    // Filters on the customer's address (T), not on the invoice, and compares the full key because
    // the number alone is not tied to a state or country.
    if (ID_Municipio > 0)
        sql += QStringLiteral(" and T.ID_Pais = ") + vx::sqlNumber(ID_Pais) + QStringLiteral(" and T.Codigo_Estado = ") + vx::sqlNumber(Codigo_Estado)
               + QStringLiteral(" and T.ID_Municipio = ") + vx::sqlNumber(ID_Municipio);
    // The order clause closes the statement, so no condition can be appended after this point. The
    // member must be filled before accept, which leads to done, where it is copied to the
    // property.
    Sentenca_SQL = sql + QStringLiteral(" Order By TR.Nome_Razao_Transportadora, F.Data_Emissao_NF_Fat, F.Data_Saida_NF_Fat, C.Placa");
    accept();
}

// Both accept and reject pass through here, so the property exists however the dialog ends; after
// a cancel it holds an empty text, which the opener takes as no filter. It is set before
// QDialog::done, which hides the dialog and signals that it has finished.
void TfrmFA_Procura_Saidas_por_Transportadora::done(int result)
{
    setProperty("Sentenca_SQL", Sentenca_SQL);
    QDialog::done(result);
}

// The name must match the one the listing window passes to WindowRegistry::open, since the dialog
// is found by that text.
void registerWindows_UfrmFA_Procura_Saidas_por_Transportadora()
{
    vx::registerWindow<TfrmFA_Procura_Saidas_por_Transportadora>(QStringLiteral("TfrmFA_Procura_Saidas_por_Transportadora"));
}
