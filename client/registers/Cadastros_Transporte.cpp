/*
 * Builds the small transport registers on one shared base. Each window's constructor declares its
 * fields on its own dataset through Formulario and ends with Abrir, which keeps the window's rules
 * and binds the select. The rules then steer the later events: FormCreate and FormShow decide when
 * the list opens, and insert and edit decide what takes the focus. Windows with extra needs
 * override the button handlers and call the base version first, then act on Editando() or
 * Atualizacao_OK. The last function registers the windows by class name.
 */
#include "client/registers/Cadastros_Transporte.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

// ---- What the family shares ----

TfrmCadastro_Transporte::TfrmCadastro_Transporte(QWidget *owner, const char *Nome, const char *Titulo) : TfrmPadraoCadastro(owner)
{
    setObjectName(QString::fromUtf8(Nome));
    setWindowTitle(QString::fromUtf8(Titulo));
}

// Called last in each constructor, once Formulario has bound the dataset and the fields are
// declared. The rules are passed by position: focus, company, open when shown, order. For Tabela
// "PG_Tipo_Descarga" the provider becomes "dspPG_Tipo_Descarga".
void TfrmCadastro_Transporte::Abrir(const QString &Tabela, const QString &Sentenca, const Regras &Regras_do_Cadastro)
{
    regras_ = Regras_do_Cadastro;
    vx::ClientDataSet &ds = Tabela_Padrao();
    // The company is read when a record is inserted, not when the window is built. This replaces
    // an onNewRecord set earlier, so a window with its own handler must leave Empresa false, as
    // the operation types do.
    if (regras_.Empresa)
        ds.onNewRecord = [](vx::ClientDataSet &d) { d.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual); };
    // Without an Ordem the index is left alone and the rows keep the order the select gives them.
    if (!regras_.Ordem.isEmpty())
        ds.setIndexFieldNames(regras_.Ordem);
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dsp") + Tabela, Sentenca);
}

void TfrmCadastro_Transporte::FormCreate()
{
    // For a list that opens when shown, the base FormCreate is skipped whole, so anything added to
    // the base version will not run for those windows.
    if (!regras_.Abrir_ao_Mostrar)
        TfrmPadraoCadastro::FormCreate();
}

void TfrmCadastro_Transporte::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // The active() test keeps a window that is shown again from opening a dataset that is already
    // open.
    if (regras_.Abrir_ao_Mostrar && !Tabela_Padrao().active())
        Tabela_Padrao().open();
}

void TfrmCadastro_Transporte::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // Foco is null for windows that passed none, and Editando() is false when the base did not
    // start the insert; in both cases the focus stays where it is.
    if (regras_.Foco && Editando())
        regras_.Foco->setFocus();
}

void TfrmCadastro_Transporte::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (regras_.Foco && Editando())
        regras_.Foco->setFocus();
}

// ---- Truck types ----

TfrmPG_Tipo_Caminhao::TfrmPG_Tipo_Caminhao(QWidget *owner)
    : TfrmCadastro_Transporte(owner, "frmPG_Tipo_Caminhao", "Cadastro de Tipos de Caminhão")
{
    auto form = Formulario(cdsPG_Tipo_Caminhao);
    form.edit({"ID_Tipo_Caminhao", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    QWidget *descricao = form.edit({"Descricao_Tipo_Caminhao", "Descrição", vx::FieldType::String, 50, vx::Required});
    form.edit({"Qtde_de_Processos_de_Pesagem", "Qtde. de Processos de Pesagem", vx::FieldType::Integer});
    form.calc({"Capacidade_Total_de_Carga", "Capacidade Total de Carga", vx::FieldType::BCD});
    // The field can be looked up only after form.calc has declared it. It holds up to 18 digits, 3
    // of them decimals, and the format shows all three, so 12.5 appears with its zeros filled in.
    vx::Field *capacidade = cdsPG_Tipo_Caminhao.fieldByName(QStringLiteral("Capacidade_Total_de_Carga"));
    capacidade->setPrecision(18, 3);
    capacidade->setDisplayFormat(QStringLiteral("0.000"));
    form.stretch();
    // Only the focus is given; the other rules keep their defaults, so there is no company, no
    // index order, and the list opens at creation.
    Abrir(QStringLiteral("PG_Tipo_Caminhao"), QStringLiteral("Select * From PG_Tipo_Caminhao"), {descricao});
}

// ---- Transport types ----

TfrmPG_Tipo_Transporte::TfrmPG_Tipo_Transporte(QWidget *owner)
    : TfrmCadastro_Transporte(owner, "frmPG_Tipo_Transporte", "Cadastro de Tipos de Transporte")
{
    auto form = Formulario(cdsPG_Tipo_Transporte);
    form.edit({"ID_Tipo_Transporte", "Código", vx::FieldType::Integer});
    form.edit({"Descricao_Tipo_Transporte", "Descrição", vx::FieldType::String, 50, vx::Required});
    form.stretch();
    // No control to focus and no company; the true is Abrir_ao_Mostrar, so FormShow opens this
    // list.
    Abrir(QStringLiteral("PG_Tipo_Transporte"), QStringLiteral("Select * From PG_Tipo_Transporte"), {nullptr, false, true});
}

// ---- Transport operation types ----

TfrmPG_Tipo_Operacao_Transporte::TfrmPG_Tipo_Operacao_Transporte(QWidget *owner)
    : TfrmCadastro_Transporte(owner, "frmPG_Tipo_Operacao_Transporte", "Tipo de Operação de Transporte")
{
    auto form = Formulario(cdsPG_Tipo_Operacao_Transporte);
    // The box is read-only because onNewRecord below supplies the code.
    form.edit({"ID_Tipo_Operacao_Transporte", "Código", vx::FieldType::Integer})->setReadOnly(true);
    dbedtDescr_Tipo_Operacao_Transporte = form.edit({"Descr_Tipo_Operacao_Transporte", "Descrição", vx::FieldType::String, 50});
    // Starts disabled; the button handlers below enable it for the length of an insert or edit.
    dbedtDescr_Tipo_Operacao_Transporte->setEnabled(false);
    form.stretch();
    // IsNull covers the empty table: no rows gives 0 + 1 = 1, while codes 1, 2 and 7 give 8, so
    // gaps are not filled. It is set before Abrir, which leaves it in place because Empresa is
    // false here.
    cdsPG_Tipo_Operacao_Transporte.onNewRecord = [](vx::ClientDataSet &d) {
        const QString proximo = Select_Generico_Valor_SVD(
            QStringLiteral("Select IsNull(MAX(ID_Tipo_Operacao_Transporte), 0) + 1  From PG_Tipo_Operacao_Transporte"));
        d.fieldByName(QStringLiteral("ID_Tipo_Operacao_Transporte"))->setAsInteger(proximo.trimmed().toLongLong());
    };
    Abrir(QStringLiteral("PG_Tipo_Operacao_Transporte"),
          QStringLiteral("Select *  From PG_Tipo_Operacao_Transporte  Order By ID_Tipo_Operacao_Transporte "), {nullptr, false, true});
}

void TfrmPG_Tipo_Operacao_Transporte::btnIncluirClick()
{
    TfrmCadastro_Transporte::btnIncluirClick();
    if (!Editando())
        return;
    // Enabled before setFocus, since Qt gives no focus to a disabled widget. The base call could
    // not do this, as this window passes no Foco.
    dbedtDescr_Tipo_Operacao_Transporte->setEnabled(true);
    dbedtDescr_Tipo_Operacao_Transporte->setFocus();
}

void TfrmPG_Tipo_Operacao_Transporte::btnAlterarClick()
{
    TfrmCadastro_Transporte::btnAlterarClick();
    if (!Editando())
        return;
    dbedtDescr_Tipo_Operacao_Transporte->setEnabled(true);
    dbedtDescr_Tipo_Operacao_Transporte->setFocus();
}

void TfrmPG_Tipo_Operacao_Transporte::btnconfirmarClick()
{
    TfrmCadastro_Transporte::btnconfirmarClick();
    // After a failed save the box stays enabled, so the user can correct the description and
    // confirm again.
    if (Atualizacao_OK)
        dbedtDescr_Tipo_Operacao_Transporte->setEnabled(false);
}

void TfrmPG_Tipo_Operacao_Transporte::btnCancelarClick()
{
    TfrmCadastro_Transporte::btnCancelarClick();
    dbedtDescr_Tipo_Operacao_Transporte->setEnabled(false);
}

// ---- Transport charging types ----

TfrmPG_Tipo_Cobranca_Transporte::TfrmPG_Tipo_Cobranca_Transporte(QWidget *owner)
    : TfrmCadastro_Transporte(owner, "frmPG_Tipo_Cobranca_Transporte", "Tipo de Cobrança de Transporte")
{
    auto form = Formulario(cdsPG_Tipo_Cobranca_Transporte);
    form.edit({"ID_Tipo_Cobranca_Transporte", "Código", vx::FieldType::Integer});
    form.edit({"Descr_Tipo_Cobranca_Transporte", "Descrição", vx::FieldType::String, 50});
    form.stretch();
    // Same rules as the transport types: nothing to focus, no company, opened by FormShow.
    Abrir(QStringLiteral("PG_Tipo_Cobranca_Transporte"), QStringLiteral("Select *  From PG_Tipo_Cobranca_Transporte "),
          {nullptr, false, true});
}

// ---- Freight responsibilities ----

TfrmPG_Responsavel_Frete::TfrmPG_Responsavel_Frete(QWidget *owner)
    : TfrmCadastro_Transporte(owner, "frmPG_Responsavel_Frete", "Cadastro de Responsáveis pelo Frete")
{
    auto form = Formulario(cdsPG_Responsavel_Frete);
    form.edit({"ID_Responsavel_Frete", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly})->setEnabled(false);
    QWidget *descricao = form.edit({"Descricao_Responsavel_Frete", "Descrição", vx::FieldType::String, 20, vx::Required});
    form.stretch();
    // The select has no Order By, so the order comes from the index on the code.
    Abrir(QStringLiteral("PG_Responsavel_Frete"), QStringLiteral("Select *  From PG_Responsavel_Frete"),
          {descricao, false, false, QStringLiteral("ID_Responsavel_Frete")});
}

// ---- Delivery times ----

TfrmPG_Horario_Entrega::TfrmPG_Horario_Entrega(QWidget *owner)
    : TfrmCadastro_Transporte(owner, "frmPG_Horario_Entrega", "Cadastro de Horários de Entrega")
{
    auto form = Formulario(cdsPG_Horario_Entrega);
    form.edit({"ID_Horario_Entrega", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly})->setEnabled(false);
    // Required but hidden, so the user cannot fill it; the Empresa rule passed to Abrir does so on
    // each new record. Dropping that rule would leave a required field empty.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    QWidget *descricao = form.edit({"Descricao_Horario_Entrega", "Descrição", vx::FieldType::String, 40, vx::Required});
    form.stretch();
    // The company number becomes part of the select's text when the window is built, so the list
    // holds only that company's rows.
    Abrir(QStringLiteral("PG_Horario_Entrega"),
          QStringLiteral("Select * From PG_Horario_Entrega Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual),
          {descricao, true, false, QStringLiteral("ID_Horario_Entrega")});
}

// ---- Unloading types ----

TfrmPG_Tipo_Descarga::TfrmPG_Tipo_Descarga(QWidget *owner)
    : TfrmCadastro_Transporte(owner, "frmPG_Tipo_Descarga", "Cadastro de Tipos de Descarga")
{
    auto form = Formulario(cdsPG_Tipo_Descarga);
    form.edit({"ID_Tipo_Descarga", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly})->setEnabled(false);
    // Hidden and required as in the delivery times, and likewise filled through the Empresa rule.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    QWidget *descricao = form.edit({"Descricao_Tipo_Descarga", "Descrição", vx::FieldType::String, 30, vx::Required});
    form.stretch();
    Abrir(QStringLiteral("PG_Tipo_Descarga"),
          QStringLiteral("Select * From PG_Tipo_Descarga Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual),
          {descricao, true, false, QStringLiteral("ID_Tipo_Descarga")});
}

void TfrmPG_Tipo_Descarga::btnconfirmarClick()
{
    TfrmCadastro_Transporte::btnconfirmarClick();
    // Only a successful save goes on to the reread; otherwise the record stays as it is, still
    // open to correction.
    if (!Atualizacao_OK)
        return;
    cdsPG_Tipo_Descarga.close();
    cdsPG_Tipo_Descarga.open();
}

void TfrmPG_Tipo_Descarga::btnCancelarClick()
{
    TfrmCadastro_Transporte::btnCancelarClick();
    // Rereading needs a current row. Cancelling the insert of the very first record leaves the
    // list empty, and then there is nothing to refresh.
    if (cdsPG_Tipo_Descarga.active() && !cdsPG_Tipo_Descarga.isEmpty())
        cdsPG_Tipo_Descarga.refreshRecord();
}

// ---- Distribution types ----

TfrmPG_Tipo_Distribuicao::TfrmPG_Tipo_Distribuicao(QWidget *owner)
    : TfrmCadastro_Transporte(owner, "frmPG_Tipo_Distribuicao", "Cadastro de Tipos de Distribuição")
{
    auto form = Formulario(cdsPG_Tipo_Distribuicao);
    form.edit({"ID_Tipo_Distribuicao", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly})->setEnabled(false);
    QWidget *descricao = form.edit({"Descricao_Tipo_Distribuicao", "Descrição", vx::FieldType::String, 30});
    form.stretch();
    // Empresa is false and the select has no Where, so new records get no company and the list is
    // not filtered by one.
    Abrir(QStringLiteral("PG_Tipo_Distribuicao"), QStringLiteral("Select *  From PG_Tipo_Distribuicao "),
          {descricao, false, false, QStringLiteral("ID_Tipo_Distribuicao")});
}

// Each class is registered under its own name as text, so renaming a class means changing its
// string too. A new register needs a line here; the shared base has none, as its constructor is
// protected.
void registerWindows_Cadastros_Transporte()
{
    vx::registerWindow<TfrmPG_Tipo_Caminhao>(QStringLiteral("TfrmPG_Tipo_Caminhao"));
    vx::registerWindow<TfrmPG_Tipo_Transporte>(QStringLiteral("TfrmPG_Tipo_Transporte"));
    vx::registerWindow<TfrmPG_Tipo_Operacao_Transporte>(QStringLiteral("TfrmPG_Tipo_Operacao_Transporte"));
    vx::registerWindow<TfrmPG_Tipo_Cobranca_Transporte>(QStringLiteral("TfrmPG_Tipo_Cobranca_Transporte"));
    vx::registerWindow<TfrmPG_Responsavel_Frete>(QStringLiteral("TfrmPG_Responsavel_Frete"));
    vx::registerWindow<TfrmPG_Horario_Entrega>(QStringLiteral("TfrmPG_Horario_Entrega"));
    vx::registerWindow<TfrmPG_Tipo_Descarga>(QStringLiteral("TfrmPG_Tipo_Descarga"));
    vx::registerWindow<TfrmPG_Tipo_Distribuicao>(QStringLiteral("TfrmPG_Tipo_Distribuicao"));
}
