/*
 * Maintains the cash flow forecasts of the current company on top of a generic record form. The
 * entry type steers the screen: type 1 asks for supplier, invoice number and issue date, and other
 * types ask for a description instead. Insert and edit first enable the common controls and then
 * apply the type rule, which also runs when the type changes during editing. Confirming checks for
 * a duplicate invoice and a past date before the base class saves. Supplier and user names are not
 * fields of the record, so they are looked up again whenever the current record changes.
 */
#include "client/finance/UfrmFI_Fluxo_Caixa_Previsao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Must equal the type's code in FI_Fluxo_Caixa_Tipo_Lancto. It decides which fields are required
// and whether the duplicate check runs.
constexpr int kTipo_Nota_Fiscal_Fornecedor = 1;

} // namespace

TfrmFI_Fluxo_Caixa_Previsao::TfrmFI_Fluxo_Caixa_Previsao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFI_Fluxo_Caixa_Previsao"));
    setWindowTitle(QStringLiteral("Fluxo de Caixa Previsão"));
    Atalhos_Somente_Habilitados = true;
    // Opened before the form is built, because the type lookup below takes its rows from this
    // dataset.
    Abrir_Tabela(cdsFI_Fluxo_Caixa_Tipo_Lancto, QStringLiteral("SFI"), QStringLiteral("dspFI_Fluxo_Caixa_Tipo_Lancto"),
                 QStringLiteral("Select * From FI_Fluxo_Caixa_Tipo_Lancto"));

    using FT = vx::FieldType;
    // Fields are described together with their controls. This has to happen before the handlers
    // below are attached, since Campo looks fields up by name while the dataset is not yet open.
    auto form = Formulario(cdsFI_Fluxo_Caixa_Previsao);
    form.edit({"ID_Fluxo_Caixa_Previsao", "Código", FT::AutoInc, 0, vx::ReadOnly});
    // Hidden but required: afterInsert fills it, so the user never has to supply it.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Required | vx::Hidden});
    RxDBLkpID_Fluxo_Caixa_Tipo_Lancto =
        form.lookup({"ID_Fluxo_Caixa_Tipo_Lancto", "Tipo Lançamento", FT::Integer, 0, vx::Required}, cdsFI_Fluxo_Caixa_Tipo_Lancto,
                    QStringLiteral("ID_Fluxo_Caixa_Tipo_Lancto"), QStringLiteral("Descr_Fluxo_Caixa_Tipo_Lancto"),
                    QStringLiteral("RxDBLkpID_Fluxo_Caixa_Tipo_Lancto"));
    dbdeData_de_Previsao = form.date({"Data_de_Previsao", "Data de Previsão", FT::DateTime, 0, vx::Required});
    // Required is only the starting state here and for the supplier and invoice fields;
    // Aplicar_Regra_Tipo_Lancamento switches it according to the type.
    dbedtDescricao_do_Lancamento = form.edit({"Descricao_do_Lancamento", "Descrição", FT::String, 0, vx::Required});
    auto responsavel = form.row();
    responsavel.edit({"ID_Resp_Incl_Alteracao", "Responsável", FT::Integer, 0, vx::Required})->setReadOnly(true);
    edtResponsavel = responsavel.layout().add(QStringLiteral("edtResponsavel"), new QLineEdit, QStringLiteral("Nome do Responsável"));
    edtResponsavel->setReadOnly(true);
    responsavel.stretch();
    form.date({"Data_Incl_Alteracao", "Inclusão", FT::DateTime, 0, vx::Required})->setReadOnly(true);
    dbcalcValor_do_Lancamento = form.calc({"Valor_do_Lancamento", "Valor do Lançamento", FT::BCD, 0, vx::Required});
    dbcalcValor_do_Lancamento->setDisplayFormat(QStringLiteral(",0.00"));
    auto fornecedor = form.row();
    fornecedor.edit({"ID_Terceiro", "Fornecedor", FT::Integer, 0, vx::Required})->setReadOnly(true); // only the search gives it
    btnProcura_Fornecedor = fornecedor.layout().button(QStringLiteral("btnProcura_Fornecedor"), QStringLiteral("..."),
                                                       [this] { btnProcura_FornecedorClick(); });
    btnProcura_Fornecedor->setAccessibleName(QStringLiteral("Procurar Fornecedor"));
    btnProcura_Fornecedor->setMaximumWidth(30);
    edtFornecedor = fornecedor.layout().add(QStringLiteral("edtFornecedor"), new QLineEdit, QStringLiteral("Nome Fantasia do Fornecedor"));
    edtFornecedor->setReadOnly(true);
    fornecedor.stretch();
    dbedtSerie_Documento = form.edit({"Serie_Documento", "Série", FT::String});
    dbedtNumero_Documento = form.edit({"Numero_Documento", "Nota Fiscal", FT::Integer, 0, vx::Required});
    dbdeData_de_Emissao = form.date({"Data_de_Emissao", "Data de Emissão", FT::DateTime, 0, vx::Required});
    form.stretch();

    // Stamps a new forecast with the user, the time and the company. The name lookup comes last
    // because it reads the user code set just before.
    cdsFI_Fluxo_Caixa_Previsao.afterInsert = [this](vx::ClientDataSet &) {
        Campo("ID_Resp_Incl_Alteracao")->setAsInteger(frmMain->Entidade_Atual);
        Campo("Data_Incl_Alteracao")->setAsDateTime(vx::now());
        Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
        cdsFI_Fluxo_Caixa_PrevisaoAfterScroll();
    };
    cdsFI_Fluxo_Caixa_Previsao.afterScroll = [this](vx::ClientDataSet &) { cdsFI_Fluxo_Caixa_PrevisaoAfterScroll(); };
    cdsFI_Fluxo_Caixa_Previsao.afterOpen = [this](vx::ClientDataSet &) { cdsFI_Fluxo_Caixa_PrevisaoAfterScroll(); };
    // The rule can empty fields, so a type change is followed only while the record is being
    // edited.
    Campo("ID_Fluxo_Caixa_Tipo_Lancto")->onChange = [this](vx::Field &) {
        if (cdsFI_Fluxo_Caixa_Previsao.isEditing())
            Aplicar_Regra_Tipo_Lancamento();
    };
    // Opened last, so that the handlers above already answer the first open. Only forecasts dated
    // today or later are loaded: one dated yesterday is still in the table but does not appear
    // here.
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Fluxo_Caixa_Previsao"),
                   QStringLiteral("Select * From FI_Fluxo_Caixa_Previsao Where ID_Empresa = %1 and Data_de_Previsao >= %2"
                                  " Order By ID_Fluxo_Caixa_Previsao")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlDate(vx::today())));
}

vx::Field *TfrmFI_Fluxo_Caixa_Previsao::Campo(const char *Nome) const
{
    return cdsFI_Fluxo_Caixa_Previsao.fieldByName(QString::fromLatin1(Nome));
}

// ---- Handlers ----

void TfrmFI_Fluxo_Caixa_Previsao::Navegar(bool Yesno)
{
    // The base runs first, then browsing switches the entry controls off. With false nothing is
    // enabled here; btnIncluirClick and btnAlterarClick do that once editing has really begun.
    TfrmPadraoCadastro::Navegar(Yesno);
    // Browsing shows the record read-only; insert and edit enable what they allow.
    if (Yesno)
        Habilitar_Lancamento(true, false);
}

void TfrmFI_Fluxo_Caixa_Previsao::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The base may not have entered insert mode; in that case the flag and the controls stay as
    // they were.
    if (!Editando())
        return;
    Inclusao_de_Previsao = true;
    // The order matters: this call enables type, amount and date, and the rule then settles the
    // remaining controls. On a new record the type is still null, which counts as "not an
    // invoice", so the description starts enabled and the invoice controls disabled.
    Habilitar_Lancamento(true, true);
    Aplicar_Regra_Tipo_Lancamento();
    RxDBLkpID_Fluxo_Caixa_Tipo_Lancto->setFocus();
}

void TfrmFI_Fluxo_Caixa_Previsao::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Editando())
        return;
    // The type of a saved forecast never changes.
    Inclusao_de_Previsao = false;
    Habilitar_Lancamento(false, true);
    // Besides enabling controls, the rule empties what does not belong to the type: editing a type
    // 1 forecast that has a description clears that description.
    Aplicar_Regra_Tipo_Lancamento();
    dbcalcValor_do_Lancamento->setFocus();
}

void TfrmFI_Fluxo_Caixa_Previsao::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Once editing has ended, the name boxes are looked up again, because the supplier search or
    // the type rule may have changed them. If the record is still being edited they are left
    // alone.
    if (!Editando())
        cdsFI_Fluxo_Caixa_PrevisaoAfterScroll();
}

void TfrmFI_Fluxo_Caixa_Previsao::btnconfirmarClick()
{
    // Has to precede the field reads below; when it returns false, nothing is checked or saved.
    if (!Gravar_Controle_Atual())
        return;
    const vx::Field *tipo = Campo("ID_Fluxo_Caixa_Tipo_Lancto");
    const vx::Field *previsao = Campo("Data_de_Previsao");
    const vx::Field *terceiro = Campo("ID_Terceiro");
    const vx::Field *numero = Campo("Numero_Documento");
    const vx::Field *emissao = Campo("Data_de_Emissao");
    // The duplicate check needs all five values. If one is null it is skipped, since the
    // comparison would have nothing to match.
    if (!tipo->isNull() && tipo->asInteger() == kTipo_Nota_Fiscal_Fornecedor && !previsao->isNull() && !terceiro->isNull()
        && !numero->isNull() && !emissao->isNull()) {
        const vx::Field *id = Campo("ID_Fluxo_Caixa_Previsao");
        // The same invoice means equal company, supplier, number, issue date and forecast date.
        // The series is not compared, and the same invoice with another forecast date is accepted.
        // The record's own code is excluded, so saving forecast 12 again does not count itself; a
        // null code is passed as 0.
        const QString lancadas = Select_Generico_Valor_SFI(
            QStringLiteral("Select Count(*) From FI_Fluxo_Caixa_Previsao  Where ID_Empresa = %1  and ID_Terceiro = %2"
                           "  and Numero_Documento = %3  and Data_de_Emissao = %4  and Data_de_Previsao = %5"
                           "  and ID_Fluxo_Caixa_Previsao <> %6")
                .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(terceiro->asInteger()), vx::sqlNumber(numero->asInteger()),
                     vx::sqlDate(emissao->asDate()), vx::sqlDate(previsao->asDate()),
                     vx::sqlNumber(id->isNull() ? qint64(0) : id->asInteger())));
        if (lancadas.trimmed().toLongLong() > 0) {
            vx::information(QStringLiteral("Nota Fiscal já lançada no Sistema!"));
            return;
        }
    }
    // Today is accepted, only earlier dates are refused. This matches the opening query, which
    // would not list an older forecast after a reopen.
    if (!previsao->isNull() && previsao->asDate() < vx::today()) {
        vx::information(QStringLiteral("Data de Previsão não pode ser inferior a Data Atual!"));
        return;
    }
    // Copied because the member is cleared below before the insert case is tested.
    const bool inclusao = Inclusao_de_Previsao;
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the flag keeps its value, so a second attempt at an insert is still
    // handled as an insert.
    if (!Atualizacao_OK)
        return;
    Inclusao_de_Previsao = false;
    // The new entry comes back with the code the server gave it.
    if (inclusao)
        Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Fluxo_Caixa_Previsao"), true);
    cdsFI_Fluxo_Caixa_PrevisaoAfterScroll();
}

void TfrmFI_Fluxo_Caixa_Previsao::btnProcura_FornecedorClick()
{
    if (!Editando())
        return;
    // Both locals are filled by reference in the second callback, which reads the search window's
    // result. A missing property converts to 0 and is treated as no choice.
    int escolhido = 0;
    QString nome;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &procura) {
            // Suppliers and carriers, found by their CNPJ.
            procura.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 3});
            procura.setProperty("Obrigatorio_Filtro_Por_CNPJ", true);
        },
        [&](QWidget &procura) {
            escolhido = procura.property("ID_Terceiro_Selecionado").toInt();
            nome = procura.property("Nome_Fantasia_Terceiro_Selecionado").toString();
        });
    // No choice leaves the forecast without a supplier (no third party has code 0).
    if (escolhido > 0)
        Campo("ID_Terceiro")->setAsInteger(escolhido);
    else
        Campo("ID_Terceiro")->clear();
    // This box is not bound to the dataset, so it has to be set by hand along with the field.
    edtFornecedor->setText(escolhido > 0 ? nome.trimmed() : QString());
}

void TfrmFI_Fluxo_Caixa_Previsao::cdsFI_Fluxo_Caixa_PrevisaoAfterScroll()
{
    const vx::ClientDataSet &ds = cdsFI_Fluxo_Caixa_Previsao;
    const bool registro = ds.active() && !ds.isEmpty();
    // Gives 0 when there is no current record or the field is null, so the two queries below stay
    // valid SQL. Both run each time this method is called, once for the supplier and once for the
    // user.
    const auto id = [&](const char *nome) {
        const vx::Field *f = Campo(nome);
        return registro && !f->isNull() ? f->asInteger() : qint64(0);
    };
    edtFornecedor->setText(Select_Generico_Valor_Geral(QStringLiteral("Select Nome_Fantasia From PG_Terceiro Where ID_Terceiro = ")
                                                       + vx::sqlNumber(id("ID_Terceiro")))
                               .trimmed());
    edtResponsavel->setText(Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Entidade From CA_Entidade Where ID_Entidade = ")
                                                        + vx::sqlNumber(id("ID_Resp_Incl_Alteracao")))
                                .trimmed());
}

// ---- Private routines ----

void TfrmFI_Fluxo_Caixa_Previsao::Aplicar_Regra_Tipo_Lancamento()
{
    const vx::Field *tipo = Campo("ID_Fluxo_Caixa_Tipo_Lancto");
    const bool nota = !tipo->isNull() && tipo->asInteger() == kTipo_Nota_Fiscal_Fornecedor;
    const bool editando = cdsFI_Fluxo_Caixa_Previsao.isEditing();
    // Writes only during editing and skips fields that are already null, so no needless change is
    // made to the record.
    const auto esvaziar = [editando](vx::Field *f) {
        if (editando && !f->isNull())
            f->clear();
    };
    if (nota) {
        esvaziar(Campo("Descricao_do_Lancamento"));
    } else {
        for (const char *nome : {"Serie_Documento", "Numero_Documento", "Data_de_Emissao", "ID_Terceiro"})
            esvaziar(Campo(nome));
        // The supplier name is plain text outside the record; clearing ID_Terceiro does not empty
        // it.
        edtFornecedor->clear();
    }
    // Required and enabled must move together, otherwise a disabled control could hold a field the
    // user has to fill. With type 1 the description is optional and the three invoice fields are
    // required; with type 2 it is the reverse. The series stays optional in both cases.
    Campo("Descricao_do_Lancamento")->setRequired(!nota);
    for (const char *nome : {"Numero_Documento", "Data_de_Emissao", "ID_Terceiro"})
        Campo(nome)->setRequired(nota);
    Campo("Serie_Documento")->setRequired(false);
    dbedtDescricao_do_Lancamento->setEnabled(editando && !nota);
    for (QWidget *w : std::initializer_list<QWidget *>{btnProcura_Fornecedor, dbedtSerie_Documento, dbedtNumero_Documento, dbdeData_de_Emissao})
        w->setEnabled(editando && nota);
}

// Type (insert only), amount and forecast date; disabling also takes the type rule's controls.
void TfrmFI_Fluxo_Caixa_Previsao::Habilitar_Lancamento(bool Tipo, bool Habilitado)
{
    // Insert calls this with (true, true), edit with (false, true) and browsing with (true,
    // false). With Tipo false the type is locked whatever the second argument says.
    if (Tipo)
        RxDBLkpID_Fluxo_Caixa_Tipo_Lancto->setEnabled(Habilitado);
    else
        RxDBLkpID_Fluxo_Caixa_Tipo_Lancto->setEnabled(false);
    dbcalcValor_do_Lancamento->setEnabled(Habilitado);
    dbdeData_de_Previsao->setEnabled(Habilitado);
    // Enabling leaves these five controls untouched, because which of them may open depends on the
    // type. A call with Habilitado true therefore has to be followed by
    // Aplicar_Regra_Tipo_Lancamento.
    if (!Habilitado)
        for (QWidget *w : std::initializer_list<QWidget *>{dbedtDescricao_do_Lancamento, btnProcura_Fornecedor, dbedtSerie_Documento,
                                                          dbedtNumero_Documento, dbdeData_de_Emissao})
            w->setEnabled(false);
}

// Registers the window under the text by which it is opened.
void registerWindows_UfrmFI_Fluxo_Caixa_Previsao()
{
    vx::registerWindow<TfrmFI_Fluxo_Caixa_Previsao>(QStringLiteral("TfrmFI_Fluxo_Caixa_Previsao"));
}
