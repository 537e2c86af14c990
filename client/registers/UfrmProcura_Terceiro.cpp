/*
 * Builds, but does not run, a select over PG_Terceiro from the criteria typed in a modal dialog.
 * The constructor creates the controls and fixes which representative the user may search by;
 * FormShow then takes the caller's inputs and sets the type lookup, so inputs must be in place
 * before the dialog is shown. btnFiltrarClick turns each filled criterion into an "and" condition,
 * adds the restriction by representative and stores the text in Sentenca_SQL. Accepting or
 * rejecting ends in done, which copies that text to a property for callers that know the dialog
 * only by its registered name.
 */
#include "client/registers/UfrmProcura_Terceiro.h"

#include "client/registers/Procura_Terceiro.h"
#include "client/registers/Tipo_de_Pessoa.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CloseWhenDeactivated.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

// Builds the whole window once. The order matters: the lookups take the addresses of the member
// datasets as list sources, and the representative block at the end needs its edit and button to
// exist already.
TfrmProcura_Terceiro::TfrmProcura_Terceiro(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_Terceiro"));
    setWindowTitle(QStringLiteral("Filtro de Clientes/Fornecedores"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    new vx::CloseWhenDeactivated(this);

    cdsPG_Tipo_Terceiro.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Terceiro"));
    cdsPG_Terceiro.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"));
    // Countries and states are opened here with their full lists. The state list therefore spans
    // all countries until dblkpPaisChange narrows it.
    Abrir_Tabela(cdsPG_Pais, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"),
                 QStringLiteral("Select * From PG_Pais Order By Nome_Pais"));
    Abrir_Tabela(cdsPG_Estado, QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"),
                 QStringLiteral("Select * From PG_Estado Order By Sigla_Estado"));

    vx::FormBuilder form(this);
    dblkpTipo_Terceiro = form.field(QStringLiteral("Tipo"), QStringLiteral("dblkpTipo_Terceiro"), new vx::DBLookupComboBox);
    dblkpTipo_Terceiro->setListSource(&cdsPG_Tipo_Terceiro);
    dblkpTipo_Terceiro->setLookupField(QStringLiteral("ID_Tipo_Terceiro"));
    dblkpTipo_Terceiro->setLookupDisplay(QStringLiteral("Descricao_Tipo_Terceiro"));
    edtNome_Fantasia = form.field(QStringLiteral("Nome Fantasia"), QStringLiteral("edtNome_Fantasia"), new QLineEdit);
    edtRazao_Social = form.field(QStringLiteral("Razão Social"), QStringLiteral("edtRazao_Social"), new QLineEdit);
    auto representante = form.row();
    edtRepresentante = representante.field(QStringLiteral("Representante"), QStringLiteral("edtRepresentante"), new QLineEdit);
    edtRepresentante->setReadOnly(true);
    btnRepresentante = representante.button(QStringLiteral("btnRepresentante"), QStringLiteral("..."), [this] { btnRepresentanteClick(); });
    // Without auto-default, Enter on a focused button is not taken as a click but reaches
    // keyPressEvent, so it filters instead of opening the representative search.
    btnRepresentante->setAutoDefault(false);
    auto documento = form.row();
    const Linha_Documento linhaDocumento = Adicionar_Linha_Documento(documento);
    cboTipo_de_Pessoa = linhaDocumento.cboTipo_de_Pessoa;
    edtCNPJ_CPF = linhaDocumento.edtCNPJ_CPF;
    lblCNPJ_CPF = linhaDocumento.lblCNPJ_CPF;
    QObject::connect(cboTipo_de_Pessoa, &QComboBox::activated, this, [this] { vx::guarded([this] { cboTipo_de_PessoaChange(); }); });
    // QComboBox::activated fires only on a user's choice, so the label and the edit are matched to
    // the initial person type by this direct call.
    cboTipo_de_PessoaChange();
    chkCliente_de_Programacao = form.add(QStringLiteral("chkCliente_de_Programacao"),
                                         new QCheckBox(QStringLiteral("Somente Clientes de Programação")));
    auto local = form.row();
    dblkpPais = local.field(QStringLiteral("País"), QStringLiteral("dblkpPais"), new vx::DBLookupComboBox);
    dblkpPais->setListSource(&cdsPG_Pais);
    dblkpPais->setLookupField(QStringLiteral("ID_Pais"));
    dblkpPais->setLookupDisplay(QStringLiteral("Nome_Pais"));
    dblkpPais->onChange = [this] { dblkpPaisChange(); };
    dblkpEstado = local.field(QStringLiteral("Estado"), QStringLiteral("dblkpEstado"), new vx::DBLookupComboBox);
    dblkpEstado->setListSource(&cdsPG_Estado);
    dblkpEstado->setLookupField(QStringLiteral("Codigo_Estado"));
    dblkpEstado->setLookupDisplay(QStringLiteral("Sigla_Estado;Nome_Estado"));
    edtMunicipio = form.field(QStringLiteral("Município"), QStringLiteral("edtMunicipio"), new QLineEdit);
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setIcon(vx::icon(QStringLiteral("filtrar")));
    btnFiltrar->setAutoDefault(false);

    // A user who is himself a representative gets his own id and name, with the button disabled so
    // that he cannot swap them. Others start with no representative, and the button works only if
    // they have linked representatives or the behaviour that opens all of them.
    if (frmMain->ID_Representante_Atual > 0) {
        ID_Representante = frmMain->ID_Representante_Atual;
        edtRepresentante->setText(Select_Generico_Valor_Geral(
            QStringLiteral("Select Nome_Razao_Representante From PG_Representante Where ID_Representante = %1 and ID_Empresa = %2")
                .arg(vx::sqlNumber(ID_Representante), vx::sqlNumber(frmMain->Empresa_Atual))));
        btnRepresentante->setEnabled(false);
    } else {
        btnRepresentante->setEnabled(!Representantes_Vinculados_Usuario().isEmpty()
                                     || frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false));
    }
}

void TfrmProcura_Terceiro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Running FormShow again then would reset the type the user had chosen.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmProcura_Terceiro::FormShow()
{
    vx::takeProperty(this, "ID_Tipo_Terceiro_Padrao", ID_Tipo_Terceiro_Padrao);
    // The list is replaced only when the property exists, so a value set directly on the field by
    // a C++ caller survives.
    if (const QVariant v = vx::takeProperty(this, "Vetor_ID_Tipo_Terceiro"); v.isValid())
        Vetor_ID_Tipo_Terceiro = Lista_de_Codigos(v);
    vx::takeProperty(this, "Retornar_Somente_Campo_ID_Terceiro", Retornar_Somente_Campo_ID_Terceiro);

    Preparar_Tipos_Procura_Terceiro(cdsPG_Tipo_Terceiro, dblkpTipo_Terceiro, Vetor_ID_Tipo_Terceiro, ID_Tipo_Terceiro_Padrao);
    // Representatives search their customers; the responsible of the non-productive purchases
    // its suppliers of that material; anyone else any type.
    int travado = 0;
    // travado holds the type to lock, 0 meaning none. The representative test comes first, so the
    // parameter query is not run for representatives. The query's answer is compared as text with
    // the current entity, and an empty answer cannot match since a number never prints as empty
    // text.
    if (frmMain->ID_Representante_Atual > 0)
        travado = 1;
    else if (Select_Generico_Valor_Geral(QStringLiteral("Select ID_Resp_Compra_Improdutiva From CO_Parametro Where ID_Empresa = ")
                                         + vx::sqlNumber(frmMain->Empresa_Atual))
                 .trimmed()
             == QString::number(frmMain->Entidade_Atual))
        travado = 4;
    // With travado 1 or 4 the lookup shows that type and is disabled; with 0 it is emptied and
    // left to the user.
    dblkpTipo_Terceiro->setKeyValue(travado > 0 ? vx::Value(travado) : vx::Value());
    dblkpTipo_Terceiro->setEnabled(travado == 0);
}

void TfrmProcura_Terceiro::cboTipo_de_PessoaChange()
{
    Aplicar_Documento(Tipo_de_Pessoa_Escolhido(cboTipo_de_Pessoa), lblCNPJ_CPF, edtCNPJ_CPF);
}

void TfrmProcura_Terceiro::dblkpPaisChange()
{
    // The chosen state is cleared before the list is reopened, because it may belong to another
    // country. Clearing the country asks for ID_Pais = 0 and does not bring back the full list
    // loaded by the constructor.
    const vx::Value pais = dblkpPais->keyValue();
    dblkpEstado->setKeyValue(vx::Value());
    Reabrir_Tabela(cdsPG_Estado, QStringLiteral("Select * From PG_Estado Where ID_Pais = %1 Order By Sigla_Estado")
                                     .arg(vx::sqlNumber(pais.isNull() ? qint64(0) : pais.toInt())));
}

void TfrmProcura_Terceiro::btnRepresentanteClick()
{
    int escolhido = 0;
    QString descricao;
    // The second callback reads the results the search window left as properties. A missing
    // property converts to 0 and to an empty text, and both values are stored either way, so id
    // and name stay in step and replace any earlier choice.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), this, {}, [&](QWidget &procura) {
        escolhido = procura.property("Representante_Selecionado").toInt();
        descricao = procura.property("Descricao_Representante_Selecionado").toString();
    });
    ID_Representante = escolhido;
    edtRepresentante->setText(descricao);
}

void TfrmProcura_Terceiro::btnFiltrarClick()
{
    const QString digitos = Digitos_Documento(edtCNPJ_CPF);
    const QString nome = edtNome_Fantasia->text().trimmed();
    const QString razao = edtRazao_Social->text().trimmed();
    const vx::Value tipo = dblkpTipo_Terceiro->keyValue();
    const vx::Value pais = dblkpPais->keyValue();
    const vx::Value estado = dblkpEstado->keyValue();
    const QString municipio = edtMunicipio->text();
    // The representative is tested by its text, not its id. A representative's own name, filled in
    // by the constructor, thus counts as a criterion and he can filter without typing anything
    // else.
    if (tipo.isNull() && nome.isEmpty() && razao.isEmpty() && edtRepresentante->text().trimmed().isEmpty() && digitos.isEmpty()
        && !chkCliente_de_Programacao->isChecked() && pais.isNull() && estado.isNull() && municipio.isEmpty()) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        dblkpTipo_Terceiro->setFocus();
        return;
    }
    // The alias T is what the conditions below refer to. With only T.ID_Terceiro selected, the
    // statement can be placed inside an "in (...)" of the caller.
    QString sql = QStringLiteral("Select %1 From PG_Terceiro T Where T.ID_Empresa = %2")
                      .arg(Retornar_Somente_Campo_ID_Terceiro ? QStringLiteral("T.ID_Terceiro") : QStringLiteral("T.*"),
                           vx::sqlNumber(frmMain->Empresa_Atual));
    if (chkCliente_de_Programacao->isChecked())
        sql += QStringLiteral(" and T.Cliente_de_Programacao = 'S'");
    if (!nome.isEmpty())
        sql += QStringLiteral(" and T.Nome_Fantasia like ") + vx::padraoLike(nome);
    if (!razao.isEmpty())
        sql += QStringLiteral(" and T.Razao_Social like ") + vx::padraoLike(razao);
    // Exists keeps one row per third party, where a join could repeat it, and leaves the selected
    // columns untouched. For type 4 it keeps those having a PG_Terceiro_Tipo row with
    // ID_Tipo_Terceiro 4.
    if (!tipo.isNull())
        sql += QStringLiteral(" and Exists (Select 1 From PG_Terceiro_Tipo TT Where TT.ID_Terceiro = T.ID_Terceiro"
                              " and TT.ID_Tipo_Terceiro = %1)")
                   .arg(vx::sqlNumber(tipo.toInt()));
    if (!digitos.isEmpty())
        sql += QStringLiteral(" and T.CNPJ_CPF like ") + vx::padraoLike(digitos);
    // An empty text means no representative, so 0 is passed whatever ID_Representante holds. The
    // result has three outcomes: no value refuses the search, an empty text adds nothing, and
    // other text is appended as it is, so it must bring its own " and".
    const std::optional<QString> restricao =
        Condicao_Representante_Procura_Terceiro(edtRepresentante->text().trimmed().isEmpty() ? 0 : ID_Representante);
    if (!restricao) {
        vx::information(QStringLiteral("Filtro não disponível para o usuário atual!"));
        // Drops the statement of an earlier filtering, so that closing the dialog after a refusal
        // does not hand the caller an old select.
        Sentenca_SQL.clear();
        return;
    }
    sql += *restricao;
    // The third party stores only codes, so the name is looked up in PG_Municipio. Country, state
    // and municipality must all match, as the municipality code alone is not taken to be unique.
    if (!municipio.isEmpty())
        sql += QStringLiteral(" and Exists (Select 1 From PG_Municipio M Where M.ID_Pais = T.ID_Pais"
                              " and M.Codigo_Estado = T.Codigo_Estado and M.ID_Municipio = T.ID_Municipio"
                              " and M.Nome_Municipio like %1)")
                   .arg(vx::padraoLike(municipio));
    if (!pais.isNull())
        sql += QStringLiteral(" and T.ID_Pais = ") + vx::sqlNumber(pais.toInt());
    if (!estado.isNull())
        sql += QStringLiteral(" and T.Codigo_Estado = ") + vx::sqlNumber(estado.toInt());
    // Stored only when complete and before accept, since accept calls done, which publishes it.
    Sentenca_SQL = sql;
    accept();
}

void TfrmProcura_Terceiro::keyPressEvent(QKeyEvent *event)
{
    // Keypad Enter carries KeypadModifier, so that one modifier is let through. Enter with Shift,
    // Ctrl or Alt goes on to QDialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        vx::guarded([this] { btnFiltrarClick(); });
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmProcura_Terceiro::done(int result)
{
    // The property must be set before QDialog::done, which hides the dialog and lets the modal
    // caller continue.
    setProperty("Sentenca_SQL", Sentenca_SQL);
    QDialog::done(result);
}

void registerWindows_UfrmProcura_Terceiro()
{
    // The name is the key by which WindowRegistry opens the dialog without its header.
    vx::registerWindow<TfrmProcura_Terceiro>(QStringLiteral("TfrmProcura_Terceiro"));
}
