/*
 * Edits a company's fiscal classifications, with one set of tax controls for operations inside the
 * state and one for interstate ones. Both sets share the same methods, which reach the record
 * through the field names kept in each Conjunto. The user's choices arrive as callbacks that clear
 * and lock whatever no longer applies, while include, alter, confirm and cancel lock or unlock the
 * controls as a whole. Confirming runs Verificar_Registro first, then the inherited save, then
 * reads the list again. The linked products are loaded only while their page is the one showing.
 */
#include "client/registers/UfrmPG_Classificacao_Fiscal.h"

#include "client/registers/Bloco_Situacao_Tributaria.h"
#include "client/registers/UfrmPG_Classificacao_Fiscal_Grupo_Produto.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/Produtos_Vinculados.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/Pcre.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The same number marks the taxed type in the IPI and the ICMS type fields of both sets. With
// another type, or none, picking it sets the rate to 0 and locks its edit.
const int Tipo_Tributado = 1;
// ICMS and PIS/COFINS settings of the classifications.
const QString Formato_Decimal = QStringLiteral("####0.00");

// A null rate counts as not positive, the same as a rate of zero, so an edit left blank and one
// holding 0,00 fail the same check.
bool Positivo(const vx::Field *f)
{
    return !f->isNull() && f->asDecimal() > vx::Decimal();
}

} // namespace

TfrmPG_Classificacao_Fiscal::TfrmPG_Classificacao_Fiscal(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Classificacao_Fiscal"));
    setWindowTitle(QStringLiteral("Cadastro de Classificações Fiscais"));
    btnImprimir->setVisible(true);

    // The order of the steps below matters: fields are declared before the controls that look them
    // up, each block is built before Criar_Conjunto puts controls in its boxes, and the handlers
    // are in place before the list is opened at the end.
    auto form = Formulario(cdsPG_Classificacao_Fiscal);
    // The dataset's order (grid, filter, required check); the controls are placed below.
    vx::Field *codigo = form.field({"Codigo_Classificacao_Fiscal", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *classificacao = form.field({"Classificacao_Fiscal", "Classificação Fiscal", vx::FieldType::String, 10, vx::Required});
    vx::Field *descricao =
        form.field({"Descricao_Classif_Fiscal", "Descrição da Classificação Fiscal", vx::FieldType::String, 30, vx::Required});
    for (const vx::FieldDecl &decimal : {vx::FieldDecl("Aliquota_IPI_Material", "% IPI", vx::FieldType::BCD),
                                         vx::FieldDecl("Interest_Aliqu_IPI", "% IPI Interestadual", vx::FieldType::BCD)})
        form.field(decimal)->setDisplayFormat(Formato_Decimal);
    form.field({"ICMS_Fixo", "ICMS Fixo", vx::FieldType::String, 1, vx::Required});
    form.field({"Interest_ICMS_Fixo", "ICMS Fixo Interestadual", vx::FieldType::String, 1, vx::Required});
    for (const vx::FieldDecl &decimal : {vx::FieldDecl("Aliquota_ICMS_Material", "% ICMS", vx::FieldType::BCD),
                                         vx::FieldDecl("Interest_Aliqu_ICMS", "% ICMS Interestadual", vx::FieldType::BCD),
                                         vx::FieldDecl("Perc_Reducao_ICMS", "Redução", vx::FieldType::BCD),
                                         vx::FieldDecl("Interest_Reducao_ICMS", "Redução Interestadual", vx::FieldType::BCD)})
        form.field(decimal)->setDisplayFormat(Formato_Decimal);
    form.field({"Reduzir_Base_ICMS", "Reduzir Base", vx::FieldType::String, 1, vx::Required});
    form.field({"Interest_Reduzir_Base_ICMS", "Reduzir Base Interestadual", vx::FieldType::String, 1, vx::Required});
    form.field({"ID_Tipo_Tributacao_IPI", "Tipo Tributação IPI", vx::FieldType::Integer, 0, vx::Required});
    form.field({"Interest_Tipo_Trib_IPI", "Tipo Tributação IPI Interestadual", vx::FieldType::Integer, 0, vx::Required});

    auto topo = form.row();
    topo.edit(codigo);
    dbedtClassificacao_Fiscal = topo.edit(classificacao);
    topo.edit(descricao);
    auto colunas = form.layout().row();
    // The field names come before Criar_Conjunto, which looks the fields up by them. From then on
    // they are the only thing that tells the shared methods which columns of the record belong to
    // this set.
    Estadual.Campo_Aliquota_IPI = QStringLiteral("Aliquota_IPI_Material");
    Estadual.Campo_ICMS_Fixo = QStringLiteral("ICMS_Fixo");
    Estadual.Campo_Aliquota_ICMS = QStringLiteral("Aliquota_ICMS_Material");
    Estadual.Campo_Reducao_ICMS = QStringLiteral("Perc_Reducao_ICMS");
    Estadual.Campo_Reduzir_Base = QStringLiteral("Reduzir_Base_ICMS");
    Estadual.Bloco = std::make_unique<TSituacao_Tributaria>(
        this, Ds_padrao, vx::FormBuilder(colunas.add(QStringLiteral("pnlEstadual"), new QWidget)),
        Campos_Situacao_Tributaria{QStringLiteral("Estadual"), QStringLiteral("ID_Tipo_Tributacao_IPI"), QStringLiteral("ID_IPI_CST_Grupo"),
                                   QStringLiteral("Codigo_Enquadramento_Legal_IPI"), QStringLiteral("ID_Tipo_Tributacao_ICMS"),
                                   QStringLiteral("Codigo_ICMS_CST"), QStringLiteral("ID_PIS_COFINS_CST_Grupo")});
    Criar_Conjunto(Estadual, QStringLiteral("Estadual"));
    Interestadual.Campo_Aliquota_IPI = QStringLiteral("Interest_Aliqu_IPI");
    Interestadual.Campo_ICMS_Fixo = QStringLiteral("Interest_ICMS_Fixo");
    Interestadual.Campo_Aliquota_ICMS = QStringLiteral("Interest_Aliqu_ICMS");
    Interestadual.Campo_Reducao_ICMS = QStringLiteral("Interest_Reducao_ICMS");
    Interestadual.Campo_Reduzir_Base = QStringLiteral("Interest_Reduzir_Base_ICMS");
    Interestadual.Bloco = std::make_unique<TSituacao_Tributaria>(
        this, Ds_padrao, vx::FormBuilder(colunas.add(QStringLiteral("pnlInterestadual"), new QWidget)),
        Campos_Situacao_Tributaria{QStringLiteral("Interestadual"), QStringLiteral("Interest_Tipo_Trib_IPI"),
                                   QStringLiteral("Interest_ID_IPI_CST_Grupo"), QStringLiteral("Interest_CEnquadr_Legal_IPI"),
                                   QStringLiteral("Interest_Tipo_Trib_ICMS"), QStringLiteral("Interest_Codigo_ICMS_CST"),
                                   QStringLiteral("Interest_ID_PIS_COFINS_CST_Grupo")});
    Criar_Conjunto(Interestadual, QStringLiteral("Interestadual"));
    btnAtribuir_Grupo_Produtos = form.layout().button(QStringLiteral("btnAtribuir_Grupo_Produtos"), QStringLiteral("Atribuir Grupo de Produtos"),
                                                      [this] { btnAtribuir_Grupo_ProdutosClick(); });
    form.stretch();

    // Without behaviour 172 the user edits only the code, its description and the IPI.
    const bool icms = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Alterar_ICMS_Classificacao_Fiscal, false);
    // Disabling the group box is enough for the whole set: in Qt a child of a disabled parent
    // stays disabled even when setEnabled(true) is called on it. The later calls that unlock the
    // ICMS rate edits therefore need no check of this right.
    for (Conjunto *c : {&Estadual, &Interestadual}) {
        c->Bloco->gbICMS->setEnabled(icms);
        c->Bloco->gbPIS_COFINS->setEnabled(icms);
    }
    Travar_Escolhas();

    // The products of the classification.
    const Pagina_Produtos_Vinculados vinculos =
        Criar_Pagina_Produtos_Vinculados(pcPadrao, cdsVinculo_Produto_Class_Fiscal, dsVinculo_Produto_Class_Fiscal,
                                         QStringLiteral("Produtos Vinculados"), [this] { DBGVinculo_ProdutoEditButtonClick(); });
    tbsVinculo_Produto = vinculos.pagina;
    DBGVinculo_Produto = vinculos.grade;
    // Products are read when their page comes to the front, and afterScroll reads them again only
    // while it is showing. Moving through the classifications on another page thus costs no
    // product query.
    QObject::connect(pcPadrao, &QTabWidget::currentChanged, this, [this] {
        vx::guarded([this] {
            if (pcPadrao->currentWidget() == tbsVinculo_Produto)
                Carregar_Produtos();
        });
    });

    // ID_Empresa is hidden and required, so it has to be filled in here. The two "ICMS Fixo"
    // fields are required as well and start as "N", which keeps the ICMS of both sets locked until
    // the user chooses otherwise.
    cdsPG_Classificacao_Fiscal.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        ds.fieldByName(QStringLiteral("ICMS_Fixo"))->setAsString(QStringLiteral("N"));
        ds.fieldByName(QStringLiteral("Interest_ICMS_Fixo"))->setAsString(QStringLiteral("N"));
    };
    // The tax blocks are refreshed by hand through Mostrar_Registro on each change of record, and
    // the product page follows the record only if it is visible.
    cdsPG_Classificacao_Fiscal.afterScroll = [this](vx::ClientDataSet &) {
        Mostrar_Registro();
        if (pcPadrao->currentWidget() == tbsVinculo_Produto)
            Carregar_Produtos();
    };
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    // The order by the automatic code matters beyond display: after an insertion btnconfirmarClick
    // goes to the last row to find the new record.
    Abrir_Cadastro("Geral", "dspPG_Classificacao_Fiscal",
                   QStringLiteral("Select *  From PG_Classificacao_Fiscal  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                       + QStringLiteral(" Order By Codigo_Classificacao_Fiscal"));
}

TfrmPG_Classificacao_Fiscal::~TfrmPG_Classificacao_Fiscal()
{
    // Detached while grid, source and dataset all still exist. The members are destroyed after
    // this body, and the grid, a child widget, only later in the QWidget base, so it would
    // otherwise outlive the dataset it shows.
    dsVinculo_Produto_Class_Fiscal.setDataSet(nullptr);
}

// The set's rate in its IPI box; "ICMS Fixo", "Reduzir Base", rate and reduction in its ICMS box.
void TfrmPG_Classificacao_Fiscal::Criar_Conjunto(Conjunto &c, const QString &nome)
{
    // Needs c.Bloco and the Campo_ names already set. The controls go into boxes that belong to
    // the block, which is how the rate edits end up beside its pickers.
    vx::ClientDataSet &ds = cdsPG_Classificacao_Fiscal;
    vx::FieldForm ipi(vx::FormBuilder(c.Bloco->gbIPI), Ds_padrao);
    c.Aliquota_IPI = ipi.calc(ds.fieldByName(c.Campo_Aliquota_IPI));
    vx::FieldForm icms(vx::FormBuilder(c.Bloco->gbICMS), Ds_padrao);
    auto escolhas = icms.row();
    c.ICMS_Fixo = escolhas.yesNo(ds.fieldByName(c.Campo_ICMS_Fixo), QStringLiteral("dbcbICMS_Fixo_") + nome);
    c.Reduzir_Base = escolhas.yesNo(ds.fieldByName(c.Campo_Reduzir_Base), QStringLiteral("dbcbReduzir_Base_ICMS_") + nome);
    auto taxas = icms.row();
    c.Aliquota_ICMS = taxas.calc(ds.fieldByName(c.Campo_Aliquota_ICMS), QStringLiteral("dbcalcAliquota_ICMS_") + nome);
    c.Reducao_ICMS = taxas.calc(ds.fieldByName(c.Campo_Reducao_ICMS), QStringLiteral("dbcalcReducao_ICMS_") + nome);
    // A "." typed in a rate is the decimal comma.
    for (vx::DBCalcEdit *edit : {c.Aliquota_IPI, c.Aliquota_ICMS, c.Reducao_ICMS})
        edit->setDotAsComma(true);
    // The callbacks hold c by reference, which works because c is one of the window's own members,
    // Estadual or Interestadual. A local or temporary Conjunto must not be passed to this method.
    c.ICMS_Fixo->onChange = [this, &c] { ICMS_Fixo_Alterado(c); };
    c.Bloco->Apos_Escolha_IPI = [this, &c] { Apos_Escolha_IPI(c); };
    c.Bloco->Apos_Escolha_ICMS = [this, &c] { Apos_Escolha_ICMS(c); };
}

// Reads the type from the current record, not from a control. A null type is not taxed.
bool TfrmPG_Classificacao_Fiscal::Tributado(const QString &campo) const
{
    const vx::Field *tipo = cdsPG_Classificacao_Fiscal.fieldByName(campo);
    return !tipo->isNull() && tipo->asInteger() == Tipo_Tributado;
}

// Runs when the user changes the box and also from btnAlterarClick for both sets. It decides by
// the field, so a record that comes into editing with "N" is brought to the cleared state at once:
// a rate of 12 left in it becomes 0 and "Reduzir Base" becomes "N". With "S" the controls are
// unlocked and the values stay as they are.
void TfrmPG_Classificacao_Fiscal::ICMS_Fixo_Alterado(Conjunto &c)
{
    vx::ClientDataSet &ds = cdsPG_Classificacao_Fiscal;
    const bool fixo = ds.fieldByName(c.Campo_ICMS_Fixo)->asString() == QLatin1String("S");
    for (QWidget *w : std::initializer_list<QWidget *>{c.Bloco->btnArvore_ICMS_CST, c.Aliquota_ICMS, c.Reduzir_Base, c.Reducao_ICMS})
        w->setEnabled(fixo);
    if (fixo)
        return;
    // The record must be in an edit state before its fields are written below.
    Ds_padrao.edit();
    const Campos_Situacao_Tributaria &campos = c.Bloco->Campos();
    ds.fieldByName(campos.ID_Tipo_Tributacao_ICMS)->clear();
    // The interstate set keeps its CST.
    if (&c == &Estadual)
        ds.fieldByName(campos.Codigo_ICMS_CST)->clear();
    ds.fieldByName(c.Campo_Aliquota_ICMS)->setAsInteger(0);
    ds.fieldByName(c.Campo_Reducao_ICMS)->setAsInteger(0);
    ds.fieldByName(c.Campo_Reduzir_Base)->setAsString(QStringLiteral("N"));
    // The type, and for the state set the CST, were changed in the fields directly, so the block
    // is told to show them again.
    c.Bloco->Mostrar();
}

// Called after a type is picked in the IPI part of the block. The rate is set to 0 before its edit
// is locked, so no rate stays behind that the user could not reach: going from type 1 with 5,00 to
// type 2 leaves 0 and a locked edit. Going back to type 1 unlocks the edit but does not bring the
// 5,00 back.
void TfrmPG_Classificacao_Fiscal::Apos_Escolha_IPI(Conjunto &c)
{
    const bool tributado = Tributado(c.Bloco->Campos().ID_Tipo_Tributacao_IPI);
    if (!tributado)
        cdsPG_Classificacao_Fiscal.fieldByName(c.Campo_Aliquota_IPI)->setAsInteger(0);
    c.Aliquota_IPI->setEnabled(tributado);
}

// Works like Apos_Escolha_IPI but covers rate, reduction and "Reduzir Base" together. Unlike
// ICMS_Fixo_Alterado it keeps the type and the CST, since the user has just picked them, and it
// leaves the picker button alone so that another choice can be made.
void TfrmPG_Classificacao_Fiscal::Apos_Escolha_ICMS(Conjunto &c)
{
    vx::ClientDataSet &ds = cdsPG_Classificacao_Fiscal;
    const bool tributado = Tributado(c.Bloco->Campos().ID_Tipo_Tributacao_ICMS);
    if (!tributado) {
        Ds_padrao.edit();
        ds.fieldByName(c.Campo_Aliquota_ICMS)->setAsInteger(0);
        ds.fieldByName(c.Campo_Reducao_ICMS)->setAsInteger(0);
        ds.fieldByName(c.Campo_Reduzir_Base)->setAsString(QStringLiteral("N"));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{c.Aliquota_ICMS, c.Reduzir_Base, c.Reducao_ICMS})
        w->setEnabled(tributado);
}

// IPI and PIS/COFINS pickers with include and alter; each ICMS picker only while its
// "ICMS Fixo" is "Sim".
void TfrmPG_Classificacao_Fiscal::Habilitar_Botoes(bool Habilitar)
{
    // The ICMS picker is set after the block's own Habilitar so that the narrower condition has
    // the last word. With Habilitar true and the field at "N", the button stays off; at "S" it is
    // on. With false it is off in both cases.
    for (Conjunto *c : {&Estadual, &Interestadual}) {
        c->Bloco->Habilitar(Habilitar);
        c->Bloco->btnArvore_ICMS_CST->setEnabled(
            Habilitar && cdsPG_Classificacao_Fiscal.fieldByName(c->Campo_ICMS_Fixo)->asString() == QLatin1String("S"));
    }
}

// The choices and rate edits locked, as while browsing.
void TfrmPG_Classificacao_Fiscal::Travar_Escolhas()
{
    // Confirm and cancel come back here because btnAlterarClick and the pick handlers enable these
    // controls one at a time.
    for (Conjunto *c : {&Estadual, &Interestadual})
        for (QWidget *w : std::initializer_list<QWidget *>{c->ICMS_Fixo, c->Reduzir_Base, c->Aliquota_IPI, c->Aliquota_ICMS, c->Reducao_ICMS})
            w->setEnabled(false);
}

void TfrmPG_Classificacao_Fiscal::Mostrar_Registro()
{
    Estadual.Bloco->Mostrar();
    Interestadual.Bloco->Mostrar();
}

void TfrmPG_Classificacao_Fiscal::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The base class may end without a new record being open; then neither fields nor buttons are
    // touched.
    if (!Editando())
        return;
    // The list shown after saving is the unfiltered one.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    vx::ClientDataSet &ds = cdsPG_Classificacao_Fiscal;
    // Both sets start with no ICMS of their own and with PIS/COFINS group 1, which already
    // satisfies the group check in Verificar_Registro. The IPI group gets no value here and is
    // checked there too.
    for (Conjunto *c : {&Estadual, &Interestadual}) {
        ds.fieldByName(c->Campo_ICMS_Fixo)->setAsString(QStringLiteral("N"));
        ds.fieldByName(c->Campo_Aliquota_ICMS)->setAsInteger(0);
        ds.fieldByName(c->Campo_Reducao_ICMS)->setAsInteger(0);
        ds.fieldByName(c->Campo_Reduzir_Base)->setAsString(QStringLiteral("N"));
        ds.fieldByName(c->Bloco->Campos().ID_PIS_COFINS_CST_Grupo)->setAsInteger(1);
    }
    // The fields were written after the new record was first shown, so the blocks are refreshed.
    // Habilitar_Botoes comes after the defaults because it reads "ICMS Fixo" from the record.
    Mostrar_Registro();
    dbedtClassificacao_Fiscal->setFocus();
    Habilitar_Botoes(true);
}

void TfrmPG_Classificacao_Fiscal::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Editando())
        return;
    // Only the "ICMS Fixo" box is opened unconditionally. ICMS_Fixo_Alterado then opens or clears
    // the rest of the set according to the stored value.
    for (Conjunto *c : {&Estadual, &Interestadual}) {
        c->ICMS_Fixo->setEnabled(true);
        ICMS_Fixo_Alterado(*c);
    }
    dbedtClassificacao_Fiscal->setFocus();
    Habilitar_Botoes(true);
}

// The checks run from the cheapest to the dearest: first the fields alone, then the format of the
// code, and last the query for duplicates, which is sent only for a record that passed everything
// else. The caller shows the returned text and stops the save.
QString TfrmPG_Classificacao_Fiscal::Verificar_Registro()
{
    const vx::ClientDataSet &ds = cdsPG_Classificacao_Fiscal;
    const auto campo = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
    // Null, 0 and negative numbers all count as no group chosen.
    const auto semGrupo = [&](const char *nome) {
        const vx::Field *f = campo(nome);
        return f->isNull() || f->asInteger() <= 0;
    };
    // Null becomes 0, which differs from Tipo_Tributado, so a record without a type skips the rate
    // checks. Type 1 with a rate of 0 or null fails them; type 2 passes with any rate.
    const auto tipo = [&](const char *nome) {
        const vx::Field *f = campo(nome);
        return f->isNull() ? 0 : f->asInteger();
    };
    if (tipo("ID_Tipo_Tributacao_IPI") == Tipo_Tributado && !Positivo(campo("Aliquota_IPI_Material")))
        return QStringLiteral("Para IPI Tributado deve ser informado o Valor da Alíquota!");
    if (tipo("Interest_Tipo_Trib_IPI") == Tipo_Tributado && !Positivo(campo("Interest_Aliqu_IPI")))
        return QStringLiteral("Para IPI Interestadual Tributado deve ser informado o Valor da Alíquota!");
    if (tipo("ID_Tipo_Tributacao_ICMS") == Tipo_Tributado && !Positivo(campo("Aliquota_ICMS_Material")))
        return QStringLiteral("Para ICMS Tributado deve ser informado o Valor da Alíquota!");
    if (tipo("Interest_Tipo_Trib_ICMS") == Tipo_Tributado && !Positivo(campo("Interest_Aliqu_ICMS")))
        return QStringLiteral("Para ICMS Interestadual Tributado deve ser informado o Valor da Alíquota!");
    // The rate checks above let a missing type through, so a set with its own ICMS is asked for
    // one here.
    if (campo("ICMS_Fixo")->asString() == QLatin1String("S") && campo("ID_Tipo_Tributacao_ICMS")->isNull())
        return QStringLiteral("Favor Informar o Tipo de Tributação para ICMS Fixo!");
    if (campo("Interest_ICMS_Fixo")->asString() == QLatin1String("S") && campo("Interest_Tipo_Trib_ICMS")->isNull())
        return QStringLiteral("Favor Informar o Tipo de Tributação para ICMS Interestadual Fixo!");
    if (semGrupo("ID_IPI_CST_Grupo"))
        return QStringLiteral("Favor Informar o Grupo CST IPI - Estadual");
    if (semGrupo("Interest_ID_IPI_CST_Grupo"))
        return QStringLiteral("Favor Informar o Grupo CST IPI - Interestadual");
    if (semGrupo("ID_PIS_COFINS_CST_Grupo"))
        return QStringLiteral("Favor Informar o Grupo PIS COFINS - Estadual");
    if (semGrupo("Interest_ID_PIS_COFINS_CST_Grupo"))
        return QStringLiteral("Favor Informar o Grupo PIS COFINS - Interestadual");

    // "NNNN.NN.NN": the edit takes 10 characters, so a match from the start is the whole code.
    static const vx::Pcre Formato(QStringLiteral("^[0-9]{4}\\.[0-9]{2}\\.[0-9]{2}"));
    const QString classificacao = campo("Classificacao_Fiscal")->asString();
    if (!Formato.matches(classificacao))
        return QStringLiteral("Classificação Fiscal deve ser no formato \"NNNN.NN.NN\"");

    // Codes are compared without their dots, within the current company only. A stored "12345678"
    // therefore clashes with a typed "1234.56.78", as both come down to 12345678.
    QString sentenca = QStringLiteral("Select Count(*) as Contador   From PG_Classificacao_Fiscal   Where ID_empresa = ")
                       + vx::sqlNumber(frmMain->Empresa_Atual)
                       + QStringLiteral("   and Replace(Classificacao_Fiscal,'.','') = ") + vx::sqlText(Remover_Pontuacao(classificacao));
    // A record being altered must not count itself, or saving it with its code unchanged would be
    // refused. While the automatic code is still null there is no row of its own to leave out.
    if (const vx::Field *codigo = campo("Codigo_Classificacao_Fiscal"); !codigo->isNull())
        sentenca += QStringLiteral("   and Codigo_Classificacao_Fiscal <> ") + vx::sqlNumber(codigo->asInteger());
    if (Select_Generico_Valor_Geral(sentenca).trimmed().toLongLong() > 0)
        return QStringLiteral("Classificação Fiscal já cadastrada anteriormente. Verifique!");
    return {};
}

void TfrmPG_Classificacao_Fiscal::btnconfirmarClick()
{
    // Cleared before the early returns, so that a confirm stopped by a check does not leave the
    // success of an earlier save behind.
    Atualizacao_OK = false;
    // Comes ahead of the checks because Verificar_Registro reads the fields, not what the controls
    // show. If it returns false, nothing is checked or saved.
    if (!Gravar_Controle_Atual())
        return;
    focusNextChild();
    vx::ClientDataSet &ds = cdsPG_Classificacao_Fiscal;
    // Taken before the save, which ends the Insert state; it decides further down where to place
    // the cursor.
    const bool inserindo = ds.state() == vx::DataSetState::Insert;
    if (const QString falha = Verificar_Registro(); !falha.isEmpty()) {
        vx::information(falha);
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    // The list again, on the new record (the last) or on the one changed.
    const vx::Value codigo = ds.fieldByName(QStringLiteral("Codigo_Classificacao_Fiscal"))->value();
    // The code was copied out first because reopening replaces the rows and with them the current
    // record. For an insertion the last row is the new one: btnIncluirClick went back to the base
    // select, which is ordered by the automatic code.
    Reabrir_Tabela(ds, Sentenca_SQL_Atual);
    if (inserindo || codigo.isNull())
        ds.last();
    else
        ds.locate(QStringLiteral("Codigo_Classificacao_Fiscal"), codigo);
    Travar_Escolhas();
    Habilitar_Botoes(false);
}

void TfrmPG_Classificacao_Fiscal::btnCancelarClick()
{
    // The inherited cancel goes first, so that Mostrar_Registro at the end shows the values the
    // record has after it and not the abandoned ones.
    TfrmPadraoCadastro::btnCancelarClick();
    Travar_Escolhas();
    Habilitar_Botoes(false);
    Mostrar_Registro();
}

void TfrmPG_Classificacao_Fiscal::btnExcluirClick()
{
    TfrmPadraoCadastro::btnExcluirClick();
    Habilitar_Botoes(false);
}

// Escape and Enter confirm while editing; Escape never cancels here.
void TfrmPG_Classificacao_Fiscal::FormKeyPress(QKeyEvent &Key)
{
    // The keypad flag is ignored, but Shift, Ctrl or Alt with Escape still goes to the base class.
    const Qt::KeyboardModifiers mods = Key.modifiers() & ~Qt::KeypadModifier;
    if (Key.key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        // Accepted even when the confirm button is disabled, so a plain Escape ends here and does
        // not reach the inherited handler.
        Key.accept();
        if (btnconfirmar->isEnabled())
            vx::guarded([this] { btnconfirmarClick(); });
        return;
    }
    TfrmPadraoCadastro::FormKeyPress(Key);
}

void TfrmPG_Classificacao_Fiscal::btnAtribuir_Grupo_ProdutosClick()
{
    const vx::Field *codigo = cdsPG_Classificacao_Fiscal.fieldByName(QStringLiteral("Codigo_Classificacao_Fiscal"));
    // Groups are stored against the code of the classification, so the record must be saved and
    // have a code of 1 or more; otherwise the button does nothing.
    if (Editando() || codigo->isNull() || codigo->asInteger() < 1)
        return;
    TfrmPG_Classificacao_Fiscal_Grupo_Produto grupos(this);
    // Set before the window is shown, because its two lists are loaded on show from this code.
    grupos.Codigo_Classificacao_Fiscal_Selecionada = int(codigo->asInteger());
    vx::showModal(grupos);
}

void TfrmPG_Classificacao_Fiscal::Carregar_Produtos()
{
    const vx::Field *codigo = cdsPG_Classificacao_Fiscal.active()
                                  ? cdsPG_Classificacao_Fiscal.fieldByName(QStringLiteral("Codigo_Classificacao_Fiscal"))
                                  : nullptr;
    // With no open dataset or no code yet, the query runs for code 0. The descending order puts
    // "S" before "N", so products in use come first, and when there are more than 2000 it is the
    // ones not in use that are cut first.
    const QString sentenca =
        QStringLiteral("Select Top 2000 B.ID_Produto, B.Descricao_Produto, 'Editar' as Editar,"
                       " Case When B.Produto_Disponivel = 'S' Then 'Sim' Else 'Não' End as Produto_Disponivel"
                       "  From PG_Classificacao_Fiscal A, CE_Produto B"
                       " Where B.Codigo_Classif_Fiscal = A.Codigo_Classificacao_Fiscal "
                       "   and A.Codigo_Classificacao_Fiscal = ")
        + vx::sqlNumber(codigo && !codigo->isNull() ? codigo->asInteger() : 0) + QStringLiteral(" Order by B.Produto_Disponivel Desc");
    Carregar_Produtos_Vinculados(cdsVinculo_Produto_Class_Fiscal, sentenca);
}

void TfrmPG_Classificacao_Fiscal::DBGVinculo_ProdutoEditButtonClick()
{
    // The list is read again only when the product editor reports a change, since a product may
    // have moved to another classification or changed its availability.
    if (Editar_Produto_Vinculado(this, cdsVinculo_Produto_Class_Fiscal))
        Carregar_Produtos();
}

void registerWindows_UfrmPG_Classificacao_Fiscal()
{
    vx::registerWindow<TfrmPG_Classificacao_Fiscal>(QStringLiteral("TfrmPG_Classificacao_Fiscal"));
}
