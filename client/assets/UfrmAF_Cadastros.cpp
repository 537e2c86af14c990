/*
 * Builds five small register windows on a shared base that adds controls usable only while a row
 * is being edited. Each constructor declares its dataset's fields through a form, opens any lookup
 * list first, and calls Abrir_Cadastro last with the select to show. Navegar switches the controls
 * gathered in Controles_de_Edicao whenever the window goes between browsing and editing.
 * Departments and subgroups also show descriptions that are not fields of their row, so they
 * refresh them after each scroll and once after opening.
 */
#include "client/assets/UfrmAF_Cadastros.h"

#include "client/shell/Procura_Conta_Contabil.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>


namespace {

const QString kModulo_Cadastros = QStringLiteral("SCT");

// A new row of a company's register gets the current company.
void Empresa_Atual_ao_Incluir(vx::ClientDataSet &cds)
{
    // The company is read at the moment of each insert, not when the hook is set. ID_Empresa is
    // required but hidden in the department form, so the user could not fill it in and the new row
    // depends on this hook.
    cds.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
    };
}

} // namespace

// Yesno is true while browsing and false while editing. The base handles its own controls first,
// then each control registered by the constructors gets the opposite state. A control left out of
// Controles_de_Edicao is not switched here.
void TfrmAF_Cadastro::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    for (QWidget *w : Controles_de_Edicao)
        w->setEnabled(!Yesno);
}

// Creates the button and registers it for Navegar. The action is guarded twice, by the enabled
// state and by Editando at each click, because it writes to fields of the current row and that
// needs a row in edit or insert state.
QPushButton *TfrmAF_Cadastro::Botao_Procura(vx::FieldForm &linha, const char *nome, std::function<void()> acao)
{
    QPushButton *b = linha.layout().button(QString::fromLatin1(nome), QStringLiteral("..."), [this, acao = std::move(acao)] {
        if (Editando())
            acao();
    });
    // Keeps Enter in an edit of the dialog from pressing this button and opening a search.
    b->setAutoDefault(false);
    // Starts disabled, as the window opens for browsing; Navegar(false) enables it.
    b->setEnabled(false);
    Controles_de_Edicao.push_back(b);
    return b;
}

// The edit is added to the layout and not bound to a dataset field, so the window has to fill it
// itself. The label is read as UTF-8 because labels carry accents ("Descrição"), which Latin-1
// would garble; the object names are plain ASCII.
QLineEdit *TfrmAF_Cadastro::Descricao(vx::FieldForm &linha, const char *nome, const char *rotulo)
{
    QLineEdit *e = linha.layout().add(QString::fromLatin1(nome), new QLineEdit, QString::fromUtf8(rotulo));
    e->setReadOnly(true);
    return e;
}

// ---- Departments ----

TfrmAF_Departamento::TfrmAF_Departamento(QWidget *owner) : TfrmAF_Cadastro(owner)
{
    setObjectName(QStringLiteral("frmAF_Departamento"));
    setWindowTitle(QStringLiteral("Cadastro de Departamento"));
    auto form = Formulario(cdsAF_Departamento);
    form.edit({"ID_Departamento", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.edit({"Descricao_Departamento", "Descrição", vx::FieldType::String, 0, vx::Required});
    // Set only through the cost-centre search.
    form.field({"ID_Centro_Custo", "Centro de Custo", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    auto centro = form.row();
    // Shows the description found for ID_Centro_Custo, while the key itself stays in the hidden
    // field declared above.
    edtCentro_Custo = centro.layout().field(QStringLiteral("Centro de Custo"), QStringLiteral("edtCentro_Custo"), new QLineEdit);
    edtCentro_Custo->setReadOnly(true);
    btnCentro_Custo = Botao_Procura(centro, "btnCentro_Custo", [this] { btnCentro_CustoClick(); });
    form.stretch();

    Empresa_Atual_ao_Incluir(cdsAF_Departamento);
    // The description is not part of the row, so without this hook it would still show the cost
    // centre of the row just left.
    cdsAF_Departamento.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Centro_Custo(); };
    // The company is put into the select once, at construction, so a window already open keeps
    // listing the departments of that company.
    Abrir_Cadastro(kModulo_Cadastros, QStringLiteral("dspAF_Departamento"),
                   QStringLiteral("Select *  From AF_Departamento  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
    // Fills the description for the row current after opening, without depending on the opening to
    // fire afterScroll.
    Mostrar_Centro_Custo();
}

void TfrmAF_Departamento::Mostrar_Centro_Custo()
{
    // Tested first, so that no field is read from a closed or empty dataset; such a dataset counts
    // as cost centre 0.
    const bool vazia = !cdsAF_Departamento.active() || cdsAF_Departamento.isEmpty();
    const int centro = vazia ? 0 : int(cdsAF_Departamento.fieldByName(QStringLiteral("ID_Centro_Custo"))->asInteger());
    // A key of zero or less gives a blank text without a lookup.
    edtCentro_Custo->setText(centro > 0 ? Retornar_Descricao_Centro_Custo(centro) : QString());
}

void TfrmAF_Departamento::btnCentro_CustoClick()
{
    int centro = 0;
    QString descricao;
    // The last lambda gets the search window and copies its two result properties into the locals.
    // They are captured by reference and used right after, so it has to run before open returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPG_Procura_Centro_Custo"), this, {},
        [&](QWidget &w) {
            centro = w.property("ID_Centro_Custo_Selecionado").toInt();
            descricao = w.property("Descricao_CC_Selecionado").toString();
        });
    cdsAF_Departamento.fieldByName(QStringLiteral("ID_Centro_Custo"))->setAsInteger(centro);
    edtCentro_Custo->setText(centro > 0 ? descricao : QString());
}

// ---- Depreciation units ----

TfrmAF_Unidade_Depreciacao::TfrmAF_Unidade_Depreciacao(QWidget *owner) : TfrmAF_Cadastro(owner)
{
    setObjectName(QStringLiteral("frmAF_Unidade_Depreciacao"));
    setWindowTitle(QStringLiteral("Unidade de Depreciação/Amortização"));
    auto form = Formulario(cdsAF_Unidade_Depreciacao);
    form.edit({"ID_Unidade_Depreciacao", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.edit({"Descricao_Unidade_Depreciacao", "Descrição", vx::FieldType::String, 0, vx::Required});
    form.stretch();
    // There is no company condition, so the same units are listed whichever company is current.
    Abrir_Cadastro(kModulo_Cadastros, QStringLiteral("dspAF_Unidade_Depreciacao"), QStringLiteral("Select *  From AF_Unidade_Depreciacao"));
}

// ---- Groups ----

TfrmAF_Grupo_Ativo_Fixo::TfrmAF_Grupo_Ativo_Fixo(QWidget *owner) : TfrmAF_Cadastro(owner)
{
    setObjectName(QStringLiteral("frmAF_Grupo_Ativo_Fixo"));
    setWindowTitle(QStringLiteral("Grupos de Ativo Fixo"));
    // The lookup list has its own dataset, apart from the edited one, and is ordered by
    // description so that the combo reads alphabetically.
    Abrir_Tabela(cdsAF_Unidade_Depreciacao, kModulo_Cadastros, QStringLiteral("dspAF_Unidade_Depreciacao"),
                 QStringLiteral("Select ID_Unidade_Depreciacao, Descricao_Unidade_Depreciacao  From AF_Unidade_Depreciacao"
                                "  Order By Descricao_Unidade_Depreciacao"));
    auto form = Formulario(cdsAF_Grupo);
    form.edit({"ID_Grupo_Ativo_Fixo", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.edit({"Descricao_Grupo_Ativo_Fixo", "Descrição", vx::FieldType::String});
    form.calc({"Percentual_Depreciacao", "Percentual Depreciação/Amortização", vx::FieldType::BCD});
    // Has to follow form.calc, which declares the field: the dataset is not open yet at this
    // point.
    cdsAF_Grupo.fieldByName(QStringLiteral("Percentual_Depreciacao"))->setDisplayFormat(QStringLiteral(",0.00"));
    // Only Botao_Procura registers its control by itself; a lookup must be added here or it would
    // not follow Navegar.
    Controles_de_Edicao.push_back(form.lookup({"ID_Unidade_Depreciacao", "Unidade Depreciação/Amortização", vx::FieldType::Integer},
                                              cdsAF_Unidade_Depreciacao, QStringLiteral("ID_Unidade_Depreciacao"),
                                              QStringLiteral("Descricao_Unidade_Depreciacao")));
    form.stretch();
    Abrir_Cadastro(kModulo_Cadastros, QStringLiteral("dspAF_Grupo"), QStringLiteral("Select *  From AF_Grupo"));
}

// ---- Subgroups ----

TfrmAF_SubGrupo_Ativo_Fixo::TfrmAF_SubGrupo_Ativo_Fixo(QWidget *owner) : TfrmAF_Cadastro(owner)
{
    setObjectName(QStringLiteral("frmAF_SubGrupo_Ativo_Fixo"));
    setWindowTitle(QStringLiteral("SubGrupo Ativo Fixo"));
    // Opened with key and description only, which is all the group lookup below needs.
    Abrir_Tabela(cdsAF_Grupo, kModulo_Cadastros, QStringLiteral("dspAF_Grupo"),
                 QStringLiteral("Select ID_Grupo_Ativo_Fixo, Descricao_Grupo_Ativo_Fixo  From AF_Grupo  Order By Descricao_Grupo_Ativo_Fixo"));
    auto form = Formulario(cdsAF_SubGrupo);
    form.edit({"ID_SubGrupo_Ativo_Fixo", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    Controles_de_Edicao.push_back(form.lookup({"ID_Grupo_Ativo_Fixo", "Grupo", vx::FieldType::Integer, 0, vx::Required}, cdsAF_Grupo,
                                              QStringLiteral("ID_Grupo_Ativo_Fixo"), QStringLiteral("Descricao_Grupo_Ativo_Fixo")));
    form.edit({"Descricao_SubGrupo_Ativo_Fixo", "Descrição", vx::FieldType::String, 0, vx::Required});
    // The accounts are set only through the account search.
    auto contas = form.group(QStringLiteral("gbConta_Contabil"), QStringLiteral("Conta Contábil"));
    auto depreciacao = contas.row();
    // The key edit is bound to the row yet closed to typing. As the field is required, a new
    // subgroup needs the search button beside it before it can be saved.
    depreciacao.edit({"ID_CContabil_Depreciacao", "Conta de Depreciação", vx::FieldType::String, 0, vx::Required})->setReadOnly(true);
    edtDescricao_Depreciacao = Descricao(depreciacao, "edtDescricao_Depreciacao", "Descrição da Conta de Depreciação");
    // The field name passed decides both which key is written and which description edit is filled
    // in Escolher_Conta.
    btnConta_Depreciacao =
        Botao_Procura(depreciacao, "btnConta_Depreciacao", [this] { Escolher_Conta(QStringLiteral("ID_CContabil_Depreciacao")); });
    auto fundo = contas.row();
    fundo.edit({"ID_CContabil_Fundo_Depreciacao", "Conta de Fundo de Depreciação", vx::FieldType::String, 0, vx::Required})
        ->setReadOnly(true);
    edtDescricao_Fundo_Depreciacao = Descricao(fundo, "edtDescricao_Fundo_Depreciacao", "Descrição da Conta de Fundo de Depreciação");
    btnConta_Fundo_Depreciacao =
        Botao_Procura(fundo, "btnConta_Fundo_Depreciacao", [this] { Escolher_Conta(QStringLiteral("ID_CContabil_Fundo_Depreciacao")); });
    form.stretch();

    // One scroll refreshes both descriptions, each with its own query when its account is filled
    // in.
    cdsAF_SubGrupo.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Contas(); };
    Abrir_Cadastro(kModulo_Cadastros, QStringLiteral("dspAF_SubGrupo"), QStringLiteral("Select *  From AF_SubGrupo"));
    // Shows the accounts of the row current after opening.
    Mostrar_Contas();
}

void TfrmAF_SubGrupo_Ativo_Fixo::Escolher_Conta(const QString &campo)
{
    // The account search belongs to the accounting area.
    const TConta_Contabil_Escolhida conta = Procurar_Conta_Contabil_Analitica(this);
    // An empty account means nothing was chosen, and the row keeps the account it had.
    if (conta.ID_Conta_Contabil.isEmpty())
        return;
    // Writing a field does not move to another row, so afterScroll cannot be relied on to refresh
    // the description. It is set directly from the search result, which also saves a query. Any
    // field name other than the depreciation one goes to the fund's edit.
    cdsAF_SubGrupo.fieldByName(campo)->setAsString(conta.ID_Conta_Contabil);
    (campo == QLatin1String("ID_CContabil_Depreciacao") ? edtDescricao_Depreciacao : edtDescricao_Fundo_Depreciacao)
        ->setText(conta.Descricao_Conta_Contabil);
}

// Looks both accounts up in the current company's chart. The subgroups are listed without a
// company condition, so the same account may show another description under another company.
void TfrmAF_SubGrupo_Ativo_Fixo::Mostrar_Contas()
{
    const bool vazia = !cdsAF_SubGrupo.active() || cdsAF_SubGrupo.isEmpty();
    const auto descricao = [&](const char *campo) {
        // A closed or empty dataset gives a blank account, and a blank account gives a blank text
        // without a query.
        const QString conta = vazia ? QString() : cdsAF_SubGrupo.fieldByName(QString::fromLatin1(campo))->asString().trimmed();
        return conta.isEmpty() ? QString()
                               : Select_Generico_Valor_SCT(QStringLiteral("Select Descricao_Conta_Contabil  From CT_Plano_Conta"
                                                                          "  Where ID_Empresa = ")
                                                           + vx::sqlNumber(frmMain->Empresa_Atual)
                                                           + QStringLiteral("   and ID_Conta_Contabil = ") + vx::sqlText(conta))
                                     .trimmed();
    };
    edtDescricao_Depreciacao->setText(descricao("ID_CContabil_Depreciacao"));
    edtDescricao_Fundo_Depreciacao->setText(descricao("ID_CContabil_Fundo_Depreciacao"));
}

// ---- Movement types ----

TfrmAF_Tipo_Movimento::TfrmAF_Tipo_Movimento(QWidget *owner) : TfrmAF_Cadastro(owner)
{
    setObjectName(QStringLiteral("frmAF_Tipo_Movimento"));
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Movimento de Ativos"));
    auto form = Formulario(cdsAF_Tipo_Movimento);
    // Unlike the other registers, this code is typed by the user and not generated. The
    // depreciation window compares ID_AF_Tipo_Movimento with a fixed constant, so a type's number
    // has meaning to the program and must not be changed freely.
    form.edit({"ID_AF_Tipo_Movimento", "Código", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descr_AF_Tipo_Movimento", "Descrição Tipo Movimento", vx::FieldType::String});
    form.stretch();
    Abrir_Cadastro(kModulo_Cadastros, QStringLiteral("dspAF_Tipo_Movimento"), QStringLiteral("Select *  From AF_Tipo_Movimento"));
}

void registerWindows_UfrmAF_Cadastros()
{
    // The registered names are the keys by which these windows are opened, so renaming a class
    // does not by itself allow its text to change.
    vx::registerWindow<TfrmAF_Departamento>(QStringLiteral("TfrmAF_Departamento"));
    vx::registerWindow<TfrmAF_Unidade_Depreciacao>(QStringLiteral("TfrmAF_Unidade_Depreciacao"));
    vx::registerWindow<TfrmAF_Grupo_Ativo_Fixo>(QStringLiteral("TfrmAF_Grupo_Ativo_Fixo"));
    vx::registerWindow<TfrmAF_SubGrupo_Ativo_Fixo>(QStringLiteral("TfrmAF_SubGrupo_Ativo_Fixo"));
    vx::registerWindow<TfrmAF_Tipo_Movimento>(QStringLiteral("TfrmAF_Tipo_Movimento"));
}
