/*
 * Builds the skip-lot register on the standard register form: the constructor declares the fields
 * and their controls, hooks the dataset events and only then opens the table. The row stores just
 * the third party's ID, so its trade name is looked up separately and refreshed whenever the table
 * opens, the row changes or a new ID is set. Choosing a third party goes through a search window,
 * whose result is written to the field and reaches the name box by that field's change event.
 * Navegar keeps the choosing controls in step with browsing and editing.
 */
#include "client/quality/UfrmCQ_SkipLote.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmCQ_SkipLote::TfrmCQ_SkipLote(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCQ_SkipLote"));
    setWindowTitle(QStringLiteral("Cadastro de Skip-Lote"));
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The lookup list is opened before the combo box that reads it, and holds only the product
    // types of the current company.
    Abrir_Tabela(cdsTipo_Produto, QStringLiteral("SCE"), QStringLiteral("dspTipo_Produto"),
                 QStringLiteral("Select * From CE_Tipo_Produto Where ID_Empresa = ") + empresa
                     + QStringLiteral(" Order By Descricao_Resu_Tipo_Produto"));

    auto form = Formulario(cdsCQ_SkipLote);
    dblkpID_Tipo_Produto = form.lookup({"ID_Tipo_Produto", "Tipo de Produto", vx::FieldType::Integer, 0, vx::Required}, cdsTipo_Produto,
                                       QStringLiteral("ID_Tipo_Produto"), QStringLiteral("Descricao_Resu_Tipo_Produto"));
    auto terceiro = form.row();
    dbedtID_Terceiro = terceiro.edit({"ID_Terceiro", "Terceiro", vx::FieldType::Integer, 0, vx::Required});
    dbedtID_Terceiro->setReadOnly(true); // only the search gives it
    dbedtID_Terceiro->setMaximumWidth(90);
    btnProcura_Terceiro = terceiro.layout().button(QStringLiteral("btnProcura_Terceiro"), QStringLiteral("..."),
                                                   [this] { btnProcura_TerceiroClick(); });
    btnProcura_Terceiro->setAccessibleName(QStringLiteral("Procurar Terceiro"));
    btnProcura_Terceiro->setMaximumWidth(30);
    edtNome_Fantasia = terceiro.layout().add(QStringLiteral("edtNome_Fantasia"), new QLineEdit, QStringLiteral("Nome Fantasia"));
    edtNome_Fantasia->setReadOnly(true);
    // Required but without a visible control, so the user cannot fill it in; onNewRecord below
    // supplies it.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    // The list offers the five frequencies as text, each double the one before, while the field
    // itself is an integer.
    dbcbFrequencia_Atual = form.control({"Frequencia_Atual", "Freqüência Atual", vx::FieldType::Integer, 0, vx::Required},
                                        QStringLiteral("dbcb"), new vx::DBComboBox);
    dbcbFrequencia_Atual->setItems({QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("16"), QStringLiteral("32")});
    dbcbFrequencia_Atual->setMaximumWidth(90);
    std::vector<vx::DBCalcEdit *> contadores;
    contadores.push_back(form.calc({"Qtde_Sem_Insp_Frequ_Atual", "Qtde.Sem Inspeção Freqüência Atual", vx::FieldType::Integer}));
    contadores.push_back(form.calc({"Qtde_Insp_Efet_Frequ_Atual", "Qtde.Inspeções Efetuadas Freqüência Atual", vx::FieldType::Integer}));
    contadores.push_back(form.calc({"Qtde_Insp_Nec_Acresc_Frequ", "Qtde.Inspeções que Necessitam ser Acrescentadas à Freqüência Atual",
                                    vx::FieldType::Integer, 0, vx::Required}));
    // Changes only the caption on screen; the field keeps the longer label it was declared with.
    // back() is the counter pushed last, so a counter added after it would take this caption
    // instead.
    vx::captionLabel(contadores.back())->setText(QStringLiteral("Qtde.Inspeções Necessárias para Acréscimo da Freqüência"));
    for (vx::DBCalcEdit *contador : contadores) {
        contador->setDisplayFormat(QStringLiteral("0"));
        contador->setDotAsComma(true); // the thousands key types the decimal separator
        contador->setMaximumWidth(90);
    }
    dbcbSkipLote_Ativo = form.yesNo({"SkipLote_Ativo", "Skip-Lote Ativo", vx::FieldType::String, 1});
    dbcbSkipLote_Ativo->setMaximumWidth(90);
    form.stretch();

    cdsCQ_SkipLote.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    // Three events cover the ways the shown third party can change: a new ID in the row, a move to
    // another row and the opening of the table. They are set before Abrir_Cadastro so that the
    // first load already fills the name, and the field must have been declared by the form above
    // to be found here.
    cdsCQ_SkipLote.fieldByName(QStringLiteral("ID_Terceiro"))->onChange = [this](vx::Field &) { Mostrar_Terceiro(); };
    cdsCQ_SkipLote.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Terceiro(); };
    cdsCQ_SkipLote.afterOpen = [this](vx::ClientDataSet &) { Mostrar_Terceiro(); };
    // The join serves only to filter; A.* keeps the third party's columns out of the dataset,
    // which is why Mostrar_Terceiro fetches the name itself.
    Abrir_Cadastro(QStringLiteral("SCQ"), QStringLiteral("dspCQ_SkipLote"),
                   QStringLiteral("Select A.* From CQ_SkipLote A Inner Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
                                  " Where A.ID_Empresa = ")
                       + empresa);
}

// True means browsing: the controls that pick a value are then disabled, and enabled again for
// editing. The third party's ID box is not among them, as it stays read-only in both states.
void TfrmCQ_SkipLote::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    for (QWidget *escolha : std::initializer_list<QWidget *>{dblkpID_Tipo_Produto, btnProcura_Terceiro, dbcbFrequencia_Atual, dbcbSkipLote_Ativo})
        escolha->setEnabled(!Yesno);
}

void TfrmCQ_SkipLote::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The base handler may return without having started an edit, and the combo box is enabled
    // only while editing, so the focus moves only then.
    if (Editando())
        dblkpID_Tipo_Produto->setFocus();
}

void TfrmCQ_SkipLote::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (Editando())
        dblkpID_Tipo_Produto->setFocus();
}

// The result starts at 0 and stays so if the window closes with no third party selected, since a
// missing property converts to 0. The test after open relies on the callback having run by the
// time open returns. Outside an edit the choice is dropped, as there is no row being changed to
// receive it.
void TfrmCQ_SkipLote::btnProcura_TerceiroClick()
{
    qint64 terceiro = 0;
    // The search belongs to the general registers; its output is read by name.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Terceiro_Grid"), this, {},
                                        [&](QWidget &janela) { terceiro = janela.property("ID_Terceiro_Selecionado").toLongLong(); });
    if (terceiro == 0 || !Editando())
        return;
    // Setting the field fires its onChange, which updates the trade name; no direct call is
    // needed.
    cdsCQ_SkipLote.fieldByName(QStringLiteral("ID_Terceiro"))->setAsInteger(terceiro);
}

// A closed or empty dataset and a null ID all become 0. The name is the second column of the
// query, so a row of "7" and "Alfa " shows "Alfa", and a result with fewer than two columns blanks
// the box, so no name of an earlier row remains.
void TfrmCQ_SkipLote::Mostrar_Terceiro()
{
    const vx::Field *terceiro =
        cdsCQ_SkipLote.active() && !cdsCQ_SkipLote.isEmpty() ? cdsCQ_SkipLote.fieldByName(QStringLiteral("ID_Terceiro")) : nullptr;
    const qint64 id = terceiro && !terceiro->isNull() ? terceiro->asInteger() : 0;
    const QStringList linha = Select_Generico_Linha_Geral(QStringLiteral("Select ID_Terceiro, Nome_Fantasia From PG_Terceiro Where ID_Terceiro = ")
                                                          + vx::sqlNumber(id));
    edtNome_Fantasia->setText(linha.size() > 1 ? linha.at(1).trimmed() : QString());
}

void registerWindows_UfrmCQ_SkipLote()
{
    vx::registerWindow<TfrmCQ_SkipLote>(QStringLiteral("TfrmCQ_SkipLote"));
}
