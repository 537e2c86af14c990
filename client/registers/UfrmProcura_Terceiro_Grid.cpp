/*
 * Lets the user search third parties into a grid and pick one by double click, optionally after
 * confirming its CNPJ/CPF. The constructor prepares datasets and controls and loads the
 * representatives the user may choose; FormShow then applies the caller's inputs, which can only
 * narrow or lock those choices. btnFiltrarClick rebuilds the select from the criteria and reopens
 * cdsPG_Terceiro, which feeds the grid. A double click copies the current row into the output
 * fields and accepts, and done publishes them as properties, so a dialog closed without a choice
 * reports their initial zeros and empty texts.
 */
#include "client/registers/UfrmProcura_Terceiro_Grid.h"

#include "client/registers/Procura_Terceiro.h"
#include "client/registers/Tipo_de_Pessoa.h"
#include "client/registers/UfrmConfirmacao_CNPJ_CPF_Terceiro.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CloseWhenDeactivated.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

// Sets up the data side first, since the lookups and the grid take addresses of the member
// datasets and of the data source. The result dataset is only bound here; it is opened by the
// first filtering.
TfrmProcura_Terceiro_Grid::TfrmProcura_Terceiro_Grid(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_Terceiro_Grid"));
    setWindowTitle(QStringLiteral("Filtro de Clientes/Fornecedores"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(820, 460);
    new vx::CloseWhenDeactivated(this);

    cdsPG_Tipo_Terceiro.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Terceiro"));
    cdsPG_Representante.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Representante"));
    // These nine fields are the columns selected in btnFiltrarClick, so both lists must change
    // together. Hidden ones are still read by code: ID_Terceiro is the main output of the picker.
    vx::declareFields(cdsPG_Terceiro, {{"ID_Terceiro", "Código", vx::FieldType::Integer, 0, vx::Hidden},
                                       {"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden},
                                       {"Nome_Fantasia", "Nome Fantasia", vx::FieldType::String, 20},
                                       {"Razao_Social", "Razão Social", vx::FieldType::String, 60},
                                       {"Tipo_de_Pessoa", "TP", vx::FieldType::FixedString, 1},
                                       {"CNPJ_CPF", "CNPJ/CPF", vx::FieldType::String, 15},
                                       {"Nr_Inscricao_SUFRAMA", "Inscrição SUFRAMA", vx::FieldType::String, 20},
                                       {"ID_Terceiro_Entrega", "Terceiro de Entrega", vx::FieldType::Integer},
                                       {"Cliente_de_Programacao", "Cliente de Programação", vx::FieldType::FixedString, 1,
                                        vx::Hidden}});
    cdsPG_Terceiro.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"));
    dsPG_Terceiro.setDataSet(&cdsPG_Terceiro);
    // Together with the read-only grid this keeps the rows for choosing only: typing or double
    // clicking does not put the dataset into edit mode.
    dsPG_Terceiro.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto criterios = form.group(QStringLiteral("gbCriterios"), QStringLiteral("Critérios de Seleção"));
    auto linha1 = criterios.row();
    dblkpTipo_Terceiro = linha1.field(QStringLiteral("Tipo"), QStringLiteral("dblkpTipo_Terceiro"), new vx::DBLookupComboBox);
    dblkpTipo_Terceiro->setListSource(&cdsPG_Tipo_Terceiro);
    dblkpTipo_Terceiro->setLookupField(QStringLiteral("ID_Tipo_Terceiro"));
    dblkpTipo_Terceiro->setLookupDisplay(QStringLiteral("Descricao_Tipo_Terceiro"));
    dblkpRepresentante = linha1.field(QStringLiteral("Representante"), QStringLiteral("dblkpRepresentante"), new vx::DBLookupComboBox);
    dblkpRepresentante->setListSource(&cdsPG_Representante);
    dblkpRepresentante->setLookupField(QStringLiteral("ID_Representante"));
    dblkpRepresentante->setLookupDisplay(QStringLiteral("Nome_Razao_Representante"));
    auto linha2 = criterios.row();
    edtNome_Fantasia = linha2.field(QStringLiteral("Nome Fantasia"), QStringLiteral("edtNome_Fantasia"), new QLineEdit);
    edtRazao_Social = linha2.field(QStringLiteral("Razão Social"), QStringLiteral("edtRazao_Social"), new QLineEdit);
    auto linha3 = criterios.row();
    const Linha_Documento linhaDocumento = Adicionar_Linha_Documento(linha3);
    cboTipo_de_Pessoa = linhaDocumento.cboTipo_de_Pessoa;
    edtCNPJ_CPF = linhaDocumento.edtCNPJ_CPF;
    lblCNPJ_CPF = linhaDocumento.lblCNPJ_CPF;
    QObject::connect(cboTipo_de_Pessoa, &QComboBox::activated, this, [this] { vx::guarded([this] { cboTipo_de_PessoaChange(); }); });
    // The change signal is raised only by the user, so the initial person type has to be applied
    // by hand.
    cboTipo_de_PessoaChange();
    btnFiltrar = linha3.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setIcon(vx::icon(QStringLiteral("filtrar")));
    // Leaves Enter to keyPressEvent, which decides by the focused control whether to filter.
    btnFiltrar->setAutoDefault(false);

    DBGTerceiros = form.add(QStringLiteral("DBGTerceiros"), new vx::DBGrid(&dsPG_Terceiro), QStringLiteral("Clientes/Fornecedores"));
    DBGTerceiros->setReadOnly(true);
    DBGTerceiros->onDoubleClick = [this] { DBGTerceirosDblClick(); };

    mniCadastro_Terceiro = new QAction(QStringLiteral("Cadastro de Clientes/Fornecedores"), this);
    mniCadastro_Terceiro->setObjectName(QStringLiteral("mniCadastro_Terceiro"));
    QObject::connect(mniCadastro_Terceiro, &QAction::triggered, this, [this] { vx::guarded([this] { mniCadastro_TerceiroClick(); }); });
    addAction(mniCadastro_Terceiro);
    // With this policy Qt builds the pop-up menu from the actions added to the window, so no menu
    // object is needed.
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // Comes last because it fills, selects in and may disable dblkpRepresentante, which must exist
    // by then.
    Carregar_Representantes();
}

TfrmProcura_Terceiro_Grid::~TfrmProcura_Terceiro_Grid()
{
    // Detaches the source while dataset, source and grid all still exist. The members are
    // destroyed right after this body, the source before the dataset, whereas the grid is a child
    // widget and goes only in the base class destructor.
    dsPG_Terceiro.setDataSet(nullptr);
}

// The representatives the user may search by, in the current company: his own (lookup
// locked on it), his linked ones, all with behaviour 12, or none (lookup locked, empty).
void TfrmProcura_Terceiro_Grid::Carregar_Representantes()
{
    // Every case starts from the available representatives of the current company and narrows that
    // list. For example, a user linked to 3 and 7 gets "ID_Representante in (3,7)" and an enabled
    // lookup.
    QString sql = QStringLiteral("Select ID_Representante, Nome_Razao_Representante From PG_Representante"
                                 " Where ID_Empresa = %1 and Disponivel = 'S'")
                      .arg(vx::sqlNumber(frmMain->Empresa_Atual));
    bool habilitado = true;
    const QString vinculados = Representantes_Vinculados_Usuario();
    // The order of the tests is the precedence: being a representative wins over having links, and
    // links win over the behaviour, which is asked for only when there are none. A user with the
    // behaviour gets no further condition.
    if (frmMain->ID_Representante_Atual > 0) {
        sql += QStringLiteral(" and ID_Representante = ") + vx::sqlNumber(frmMain->ID_Representante_Atual);
        habilitado = false;
    } else if (!vinculados.isEmpty()) {
        sql += QStringLiteral(" and ID_Representante in (%1)").arg(vinculados);
    } else if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false)) {
        // Id 0 stands for no representative throughout this class, so this condition is meant to
        // leave the list empty while the query stays valid.
        sql += QStringLiteral(" and ID_Representante = 0");
        habilitado = false;
    }
    Abrir_Tabela(cdsPG_Representante, QStringLiteral("Geral"), QStringLiteral("dspPG_Representante"),
                 sql + QStringLiteral(" Order By Nome_Razao_Representante"));
    dblkpRepresentante->setEnabled(habilitado);
    // Only the user's own representative is preselected. Linked users start with an empty lookup,
    // which btnFiltrarClick passes on as 0.
    if (frmMain->ID_Representante_Atual > 0)
        dblkpRepresentante->setKeyValue(vx::Value(frmMain->ID_Representante_Atual));
}

void TfrmProcura_Terceiro_Grid::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows requested by the program count. Restoring a minimised window also raises this
    // event and must not reapply the inputs over what the user has done since.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmProcura_Terceiro_Grid::FormShow()
{
    // Openers through the registry give the inputs as properties.
    auto ler = [this](const char *nome, auto &campo) {
        const QVariant v = vx::takeProperty(this, nome);
        if (v.isValid())
            campo = v.value<std::remove_reference_t<decltype(campo)>>();
    };
    ler("ID_Tipo_Terceiro_Padrao", ID_Tipo_Terceiro_Padrao);
    // Callers send the types as a generic list of numbers, so it goes through Lista_de_Codigos
    // rather than the plain conversion in ler.
    if (const QVariant v = vx::takeProperty(this, "Vetor_ID_Tipo_Terceiro"); v.isValid())
        Vetor_ID_Tipo_Terceiro = Lista_de_Codigos(v);
    ler("Filtra_SUFRAMA", Filtra_SUFRAMA);
    ler("Obrigatorio_Filtro_Por_CNPJ", Obrigatorio_Filtro_Por_CNPJ);
    ler("ID_Representante_Sugerido", ID_Representante_Sugerido);
    ler("Todos_os_Terceiros_devem_ser_Filtrados_Independente_do_Representante",
        Todos_os_Terceiros_devem_ser_Filtrados_Independente_do_Representante);

    Preparar_Tipos_Procura_Terceiro(cdsPG_Tipo_Terceiro, dblkpTipo_Terceiro, Vetor_ID_Tipo_Terceiro, ID_Tipo_Terceiro_Padrao);
    // The suggestion is honoured only if locate finds it among the representatives already loaded,
    // so it cannot widen what the user may see. If the user is representative 3 and the caller
    // suggests 7, the list holds only 3, locate fails and the lookup stays locked on 3.
    if (ID_Representante_Sugerido > 0
        && cdsPG_Representante.locate(QStringLiteral("ID_Representante"), vx::Value(ID_Representante_Sugerido))) {
        dblkpRepresentante->setKeyValue(vx::Value(ID_Representante_Sugerido));
        dblkpRepresentante->setEnabled(false);
    }
    mniCadastro_Terceiro->setEnabled(!Todos_os_Terceiros_devem_ser_Filtrados_Independente_do_Representante);
}

void TfrmProcura_Terceiro_Grid::cboTipo_de_PessoaChange()
{
    Aplicar_Documento(Tipo_de_Pessoa_Escolhido(cboTipo_de_Pessoa), lblCNPJ_CPF, edtCNPJ_CPF);
}

void TfrmProcura_Terceiro_Grid::btnFiltrarClick()
{
    const QString digitos = Digitos_Documento(edtCNPJ_CPF);
    // Lookups are tested by the text they show. A preselected type or representative therefore
    // counts as a criterion and the user can filter at once.
    if (dblkpTipo_Terceiro->displayValue().isEmpty() && edtNome_Fantasia->text().isEmpty() && edtRazao_Social->text().isEmpty()
        && dblkpRepresentante->displayValue().isEmpty() && digitos.isEmpty()) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        dblkpTipo_Terceiro->setFocus();
        return;
    }
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // One arg call fills both %1 markers, as QString::arg replaces every occurrence of the lowest
    // number. With current company 2 it selects the rows of company 2 and of each company whose
    // parameters hold ID_Empresa_51 = 2. The outer parentheses are needed: without them the
    // conditions appended below would bind only to the "or" branch.
    QString sql = QStringLiteral("Select T.ID_Terceiro, T.ID_Empresa, T.Nome_Fantasia, T.Razao_Social, T.Tipo_de_Pessoa, T.CNPJ_CPF,"
                                 " T.Nr_Inscricao_SUFRAMA, T.ID_Terceiro_Entrega, T.Cliente_de_Programacao"
                                 " From PG_Terceiro T"
                                 " Where (T.ID_Empresa = %1"
                                 " or T.ID_Empresa in (Select P.ID_Empresa From PG_Parametro P Where P.ID_Empresa_51 = %1))")
                      .arg(empresa);
    // Both tests spell out the two forms of a missing registration, null and empty text.
    if (Filtra_SUFRAMA)
        sql += QStringLiteral(" and T.Nr_Inscricao_SUFRAMA is not null and T.Nr_Inscricao_SUFRAMA <> ''");
    if (!digitos.isEmpty())
        sql += QStringLiteral(" and T.CNPJ_CPF like ") + vx::padraoLike(digitos);
    if (const QString nome = edtNome_Fantasia->text().trimmed(); !nome.isEmpty())
        sql += QStringLiteral(" and T.Nome_Fantasia like ") + vx::padraoLike(nome);
    if (const QString razao = edtRazao_Social->text().trimmed(); !razao.isEmpty())
        sql += QStringLiteral(" and T.Razao_Social like ") + vx::padraoLike(razao);
    // A third party can have several types, so the type is tested with Exists, which does not
    // multiply the rows in the grid.
    if (const vx::Value tipo = dblkpTipo_Terceiro->keyValue(); !tipo.isNull())
        sql += QStringLiteral(" and Exists (Select 1 From PG_Terceiro_Tipo TT Where TT.ID_Terceiro = T.ID_Terceiro"
                              " and TT.ID_Tipo_Terceiro = %1)")
                   .arg(vx::sqlNumber(tipo.toInt()));
    // When the flag is set this whole block is skipped: neither the user's restriction nor the
    // representative shown in the lookup reaches the select.
    if (!Todos_os_Terceiros_devem_ser_Filtrados_Independente_do_Representante) {
        const vx::Value representante = dblkpRepresentante->keyValue();
        const std::optional<QString> restricao =
            Condicao_Representante_Procura_Terceiro(representante.isNull() ? 0 : int(representante.toInt()));
        // No value means the user may not search at all. Returning here leaves the grid with the
        // rows of the previous filtering, as the dataset has not been touched yet.
        if (!restricao) {
            vx::information(QStringLiteral("Filtro não disponível para o usuário atual!"));
            return;
        }
        sql += *restricao;
    }
    // Rows can come from several companies, so ID_Empresa settles the order among equal names.
    Reabrir_Tabela(cdsPG_Terceiro, sql + QStringLiteral(" Order By T.Razao_Social, T.ID_Empresa"));
}

void TfrmProcura_Terceiro_Grid::DBGTerceirosDblClick()
{
    // Before the first filtering the dataset is closed, and a search may find nothing; in both
    // cases there is no row to read.
    if (!cdsPG_Terceiro.active() || cdsPG_Terceiro.isEmpty())
        return;
    auto campo = [this](const char *nome) { return cdsPG_Terceiro.fieldByName(QString::fromLatin1(nome)); };
    const QString cnpj = campo("CNPJ_CPF")->asString();
    // The confirmation dialog is told the person type of the row and returns what was typed. The
    // comparison is exact text, so the typed value must arrive in the stored form, without
    // punctuation the column lacks. On a mismatch the picker stays open and the outputs keep their
    // values.
    if (Obrigatorio_Filtro_Por_CNPJ) {
        TfrmConfirmacao_CNPJ_CPF_Terceiro confirmacao(this);
        confirmacao.Tipo_de_Pessoa = campo("Tipo_de_Pessoa")->asString();
        vx::showModal(confirmacao);
        if (confirmacao.CNPJ_CPF_Informado != cnpj) {
            vx::information(QStringLiteral("CNPJ não confere com o terceiro selecionado!"));
            return;
        }
    }
    // All outputs are taken from the same current row and set before accept, because accept runs
    // done, which copies them.
    ID_Terceiro_Selecionado = int(campo("ID_Terceiro")->asInteger());
    ID_Terceiro_Entrega_Selecionado = int(campo("ID_Terceiro_Entrega")->asInteger());
    Razao_Social_Terceiro_Selecionado = campo("Razao_Social")->asString();
    Nome_Fantasia_Terceiro_Selecionado = campo("Nome_Fantasia")->asString();
    CNPJ_CPF_Selecionado = cnpj;
    accept();
}

void TfrmProcura_Terceiro_Grid::mniCadastro_TerceiroClick()
{
    // A disabled QAction does not trigger, but this handler is public and can be called directly,
    // so the lock set in FormShow is checked again.
    if (!mniCadastro_Terceiro->isEnabled())
        return;
    // Stays empty when the grid has no row; the register is then opened without
    // Sentenca_SQL_Atual. The text is built before the call and captured by reference, which holds
    // because the callback runs inside open, before the register is shown.
    QString sentenca;
    if (cdsPG_Terceiro.active() && !cdsPG_Terceiro.isEmpty())
        sentenca = QStringLiteral("Select * From PG_Terceiro Where ID_Empresa = %1 and ID_Terceiro = %2")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual),
                            vx::sqlNumber(cdsPG_Terceiro.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger()));
    // The register belongs to the same area but is opened by name, as every other opener does.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this, [&](QWidget &registro) {
        if (!sentenca.isEmpty())
            registro.setProperty("Sentenca_SQL_Atual", sentenca);
    });
}

void TfrmProcura_Terceiro_Grid::keyPressEvent(QKeyEvent *event)
{
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & ~Qt::KeypadModifier);
    if (enter) {
        QWidget *foco = focusWidget();
        // Enter filters only from these four criteria. The ancestor test covers lookups whose
        // focus sits on an inner widget, where comparing with the lookup itself would fail.
        for (QWidget *criterio : {static_cast<QWidget *>(edtNome_Fantasia), static_cast<QWidget *>(edtRazao_Social),
                                  static_cast<QWidget *>(dblkpTipo_Terceiro), static_cast<QWidget *>(dblkpRepresentante)})
            if (foco && (foco == criterio || criterio->isAncestorOf(foco))) {
                vx::guarded([this] { btnFiltrarClick(); });
                event->accept();
                return;
            }
        // Accepting the event without passing it on keeps QDialog from pressing a default button.
        event->accept(); // Enter never closes the picker
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmProcura_Terceiro_Grid::done(int result)
{
    // Runs for both acceptance and rejection, and before the base call, so the values are in place
    // when the modal loop ends and the registry's caller reads them.
    setProperty("ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
    setProperty("ID_Terceiro_Entrega_Selecionado", ID_Terceiro_Entrega_Selecionado);
    setProperty("Razao_Social_Terceiro_Selecionado", Razao_Social_Terceiro_Selecionado);
    setProperty("Nome_Fantasia_Terceiro_Selecionado", Nome_Fantasia_Terceiro_Selecionado);
    setProperty("CNPJ_CPF_Selecionado", CNPJ_CPF_Selecionado);
    QDialog::done(result);
}

void registerWindows_UfrmProcura_Terceiro_Grid()
{
    // Openers elsewhere use this name as a plain string, so renaming it here would break them
    // without a compile error.
    vx::registerWindow<TfrmProcura_Terceiro_Grid>(QStringLiteral("TfrmProcura_Terceiro_Grid"));
}
