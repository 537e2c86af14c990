/*
 * Maintains the commercial references of one credit analysis on top of the standard registration
 * window. The constructor declares the fields, lays them out and opens the table on analysis 0;
 * FormShow then takes the real analysis id and reloads the records for it. Including, altering and
 * deleting first ask the server for the analysis's status and go on to the inherited action when
 * it allows them. Confirming stamps the consultation date on new records before the inherited code
 * saves them.
 */
#include "client/registers/UfrmPG_Terceiro_Credito_InfComercial.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QToolButton>
#include <QWidget>

namespace {

// Declares a money field of up to 18 digits, 2 of them decimals, shown with thousands grouping and
// two fixed decimals, so 1234.5 is displayed with its cents as 50. Returns the field so that the
// layout can place it later.
vx::Field *Valor(vx::FieldForm &form, const char *nome, const char *rotulo)
{
    vx::Field *campo = form.field({nome, rotulo, vx::FieldType::BCD});
    campo->setPrecision(18, 2);
    campo->setDisplayFormat(QStringLiteral("#,##0.00"));
    return campo;
}

} // namespace

TfrmPG_Terceiro_Credito_InfComercial::TfrmPG_Terceiro_Credito_InfComercial(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Terceiro_Credito_InfComercial"));
    setWindowTitle(QStringLiteral("Cadastro de Informações Financeiras - Terceiro Análise Crédito"));

    using vx::FieldType;
    auto form = Formulario(cdsPG_Terceiro_Credito_InfComercial);
    // The dataset's fields in the table's order; the layout places them below.
    form.field({"ID_Terceiro_Credito", "Análise", FieldType::Integer, 0, vx::Hidden});
    // The two hidden fields identify the record: the analysis and a sequence within it. The user
    // does not type them; onNewRecord fills both.
    form.field({"ID_Terceiro_Credito_InfComercial", "Sequência", FieldType::Integer, 0, vx::Hidden});
    vx::Field *data = form.field({"Data_da_Consulta", "Data:", FieldType::DateTime});
    vx::Field *empresa = form.field({"Empresa_Consulta", "Empresa:", FieldType::String, 50});
    vx::Field *telefone = form.field({"Telefone", "Telefone:", FieldType::String, 20});
    vx::Field *contato = form.field({"Nome_do_Contato", "Contato:", FieldType::String, 20});
    vx::Field *desde = form.field({"Cliente_Desde", "Cliente Desde:", FieldType::String, 10});
    vx::Field *ultimaValor = Valor(form, "Ultima_Compra_Valor", "Valor Ult. Compra:");
    vx::Field *ultimaData = form.field({"Ultima_Compra_Data", "Data Ult. Compra:", FieldType::DateTime});
    vx::Field *maiorFatura = Valor(form, "Maior_Fatura", "Maior Fat. Valor:");
    vx::Field *maiorAcumulo = Valor(form, "Maior_Acumulo", "Maior Acumulo:");
    vx::Field *limite = Valor(form, "Limite", "Limite:");
    vx::Field *conceito = form.field({"Conceito", "Conceito:", FieldType::String, 10});
    vx::Field *aVencer = Valor(form, "Valor_a_Vencer", "Valor a Vencer:");
    vx::Field *observacoes = form.field({"Observacoes_Comerciais", "Observações", FieldType::String, 100});
    vx::Field *maiorFaturaData = form.field({"Maior_Fatura_Data", "Maior Fat. Data:", FieldType::DateTime});
    vx::Field *pagamentos = form.field({"Pagamentos", "Pagamentos:", FieldType::String, 30});

    auto topo = form.row();
    // Stamped by the window when a new reference is confirmed; never typed.
    vx::DBEdit *dataConsulta = topo.edit(data);
    dataConsulta->setReadOnly(true);
    dataConsulta->setFocusPolicy(Qt::NoFocus);
    topo.edit(empresa);
    auto contatos = form.row();
    contatos.edit(telefone);
    contatos.edit(contato);
    contatos.edit(desde);
    auto compras = form.row();
    compras.calc(ultimaValor);
    compras.date(ultimaData);
    compras.calc(maiorFatura);
    compras.date(maiorFaturaData);
    auto valores = form.row();
    valores.calc(maiorAcumulo);
    valores.calc(limite);
    valores.calc(aVencer);
    auto conceitos = form.row();
    conceitos.edit(conceito);
    conceitos.edit(pagamentos);
    form.edit(observacoes);
    form.stretch();

    btnFiltrar->hide();
    // The handler reads ID_Terceiro_Credito when a record is created, not when it is assigned
    // here, so it uses the id that FormShow has taken by then.
    cdsPG_Terceiro_Credito_InfComercial.onNewRecord = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Terceiro_Credito"))->setAsInteger(ID_Terceiro_Credito);
        // The next sequence within this analysis: with 1, 2 and 5 stored it gives 6, and with none
        // stored IsNull turns the missing maximum into 0 and the result is 1. Numbers left free in
        // the middle are not reused, but that of a deleted last record is.
        ds.fieldByName(QStringLiteral("ID_Terceiro_Credito_InfComercial"))
            ->setAsInteger(Select_Generico_Valor_Geral(
                               QStringLiteral("Select IsNull(MAX(ID_Terceiro_Credito_InfComercial), 0) + 1  From PG_Terceiro_Credito_InfComercial"
                                              "  Where ID_Terceiro_Credito = ")
                               + vx::sqlNumber(ID_Terceiro_Credito))
                               .toInt());
    };
    // The analysis id is not known during construction, so the table opens on 0 and FormShow
    // replaces the query.
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro_Credito_InfComercial"),
                   QStringLiteral("Select *  From PG_Terceiro_Credito_InfComercial  Where ID_Terceiro_Credito = 0"));
}

// The id must be taken before the query text is built from it, and the records are reloaded before
// the inherited FormShow runs on them.
void TfrmPG_Terceiro_Credito_InfComercial::FormShow()
{
    vx::takeProperty(this, "ID_Terceiro_Credito", ID_Terceiro_Credito);
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From PG_Terceiro_Credito_InfComercial  Where ID_Terceiro_Credito = ")
                          + vx::sqlNumber(ID_Terceiro_Credito) + QStringLiteral(" Order by ID_Terceiro_Credito_InfComercial");
    // The standard query and the current one start out equal, both restricted to this analysis and
    // in sequence order.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsPG_Terceiro_Credito_InfComercial, Sentenca_SQL_Atual);
    TfrmPadraoCadastro::FormShow();
}

// Queries the status on each call instead of keeping it, since it may change on the server while
// the window is open. A result that is not a number converts to 0 and so counts as not allowed.
bool TfrmPG_Terceiro_Credito_InfComercial::Em_Analise_de_Credito() const
{
    return Select_Generico_Valor_Geral(QStringLiteral("Select ID_Status_Terceiro_Credito  From PG_Terceiro_Credito  Where ID_Terceiro_Credito = ")
                                       + vx::sqlNumber(ID_Terceiro_Credito))
               .toInt()
           == 4;
}

// Outside status 4 the click is ignored without a message. The inherited action may end without
// entering edit mode, hence the second test before the focus moves to the company, the first field
// the user can type in.
void TfrmPG_Terceiro_Credito_InfComercial::btnIncluirClick()
{
    if (!Em_Analise_de_Credito())
        return;
    TfrmPadraoCadastro::btnIncluirClick();
    if (Editando())
        if (QWidget *empresa = findChild<QWidget *>(QStringLiteral("dbedtEmpresa_Consulta")))
            empresa->setFocus();
}

void TfrmPG_Terceiro_Credito_InfComercial::btnAlterarClick()
{
    if (Em_Analise_de_Credito())
        TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmPG_Terceiro_Credito_InfComercial::btnExcluirClick()
{
    if (Em_Analise_de_Credito())
        TfrmPadraoCadastro::btnExcluirClick();
}

// Does nothing unless a record is being edited, and stops if Gravar_Controle_Atual reports
// failure, before the date is stamped or the record saved.
void TfrmPG_Terceiro_Credito_InfComercial::btnconfirmarClick()
{
    if (!Editando())
        return;
    if (!Gravar_Controle_Atual())
        return;
    vx::ClientDataSet &ds = cdsPG_Terceiro_Credito_InfComercial;
    // Insertions alone receive the current time; an altered reference keeps the date of its
    // original consultation. The stamp must precede the inherited confirmation to be saved with
    // the record.
    if (ds.state() == vx::DataSetState::Insert)
        ds.fieldByName(QStringLiteral("Data_da_Consulta"))->setAsDateTime(vx::now());
    TfrmPadraoCadastro::btnconfirmarClick();
}

// Replaces the inherited filter with no action; the constructor also hides its button.
void TfrmPG_Terceiro_Credito_InfComercial::btnFiltrarClick()
{
}

void TfrmPG_Terceiro_Credito_InfComercial::btnImprimirClick()
{
}

void registerWindows_UfrmPG_Terceiro_Credito_InfComercial()
{
    vx::registerWindow<TfrmPG_Terceiro_Credito_InfComercial>(QStringLiteral("TfrmPG_Terceiro_Credito_InfComercial"));
}
