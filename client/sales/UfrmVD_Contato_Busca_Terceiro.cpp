/*
 * Lets the user find a third party served by a representative and hands the choice back to the
 * caller through properties. On the first show the inputs are read and the lists of
 * representatives, companies and types are loaded, in an order where the representative decides
 * which companies appear. The filter button builds the select from the criteria filled in,
 * replacing the chosen representative by the one with the same CNPJ/CPF in the chosen company. A
 * double click copies the row into the public fields and accepts. Closing by any route of QDialog
 * passes through done, which publishes those fields, emptied first when nothing was picked.
 */
#include "client/sales/UfrmVD_Contato_Busca_Terceiro.h"

#include "client/registers/Tipo_de_Pessoa.h"
#include "client/sales/Escopo_Representantes.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CloseWhenDeactivated.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmVD_Contato_Busca_Terceiro::TfrmVD_Contato_Busca_Terceiro(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Contato_Busca_Terceiro"));
    setWindowTitle(QStringLiteral("Filtro de Clientes/Fornecedores"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(860, 480);
    // Leaving for another window of the program ends the dialog without accepting it, so done
    // clears the selection.
    new vx::CloseWhenDeactivated(this);

    using vx::FieldType;
    // These names must match the columns selected in btnFiltrarClick. Hidden fields still carry
    // data: the double click reads ID_Terceiro from here.
    vx::declareFields(cdsPG_Terceiro, {{"ID_Terceiro", "Código", FieldType::Integer, 0, vx::Hidden},
                                       {"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Hidden},
                                       {"Nome_Fantasia", "Nome Fantasia", FieldType::String, 20},
                                       {"Razao_Social", "Razão Social", FieldType::String, 60},
                                       {"Tipo_de_Pessoa", "TP", FieldType::FixedString, 1},
                                       {"CNPJ_CPF", "CNPJ/CPF", FieldType::String, 15},
                                       {"Nr_Inscricao_SUFRAMA", "Inscrição SUFRAMA", FieldType::String, 20},
                                       {"ID_Terceiro_Entrega", "Terceiro de Entrega", FieldType::Integer},
                                       {"Cliente_de_Programacao", "Cliente de Programação", FieldType::FixedString, 1, vx::Hidden}});
    cdsPG_Terceiro.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"));
    dsPG_Terceiro.setDataSet(&cdsPG_Terceiro);
    dsPG_Terceiro.setAutoEdit(false);

    // Ties a combo to its list: chave is the column whose value keyValue returns, texto the one
    // the user reads. The rows come later, in FormShow.
    auto lista = [](vx::DBLookupComboBox *combo, vx::ClientDataSet &origem, const char *chave, const char *texto) {
        combo->setListSource(&origem);
        combo->setLookupField(QString::fromLatin1(chave));
        combo->setLookupDisplay(QString::fromLatin1(texto));
    };
    vx::FormBuilder form(this);
    auto criterios = form.group(QStringLiteral("gbCriterios"), QStringLiteral("Critérios de Seleção"));
    auto l1 = criterios.row();
    dblkpTipo_Terceiro = l1.field(QStringLiteral("Tipo"), QStringLiteral("dblkpTipo_Terceiro"), new vx::DBLookupComboBox);
    lista(dblkpTipo_Terceiro, cdsPG_Tipo_Terceiro, "ID_Tipo_Terceiro", "Descricao_Tipo_Terceiro");
    dblkpPG_Representante = l1.field(QStringLiteral("Representante"), QStringLiteral("dblkpPG_Representante"), new vx::DBLookupComboBox);
    lista(dblkpPG_Representante, cdsPG_Representante, "ID_Representante", "Nome_Razao_Representante");
    dblkpPG_Representante->onChange = [this] { dblkpPG_RepresentanteChange(); };
    dblkpEmpresa = l1.field(QStringLiteral("Empresa"), QStringLiteral("dblkpEmpresa"), new vx::DBLookupComboBox);
    lista(dblkpEmpresa, cdsPG_Empresa, "ID_Empresa", "Nome_Fantasia_Empresa");
    dblkpEmpresa->onChange = [this] { dblkpEmpresaChange(); };
    l1.stretch();
    auto l2 = criterios.row();
    edtNome_Fantasia = l2.field(QStringLiteral("Nome Fantasia"), QStringLiteral("edtNome_Fantasia"), new QLineEdit);
    edtRazao_Social = l2.field(QStringLiteral("Razão Social"), QStringLiteral("edtRazao_Social"), new QLineEdit);
    l2.stretch();
    auto l3 = criterios.row();
    const Linha_Documento documento = Adicionar_Linha_Documento(l3);
    // The document row builds its three controls itself; the window keeps their pointers because
    // cbTipoPessoaChange and the filter work on them.
    cbTipoPessoa = documento.cboTipo_de_Pessoa;
    cbTipoPessoa->setObjectName(QStringLiteral("cbTipoPessoa"));
    edtCNPJ_CPF = documento.edtCNPJ_CPF;
    lblCNPJ_CPF = documento.lblCNPJ_CPF;
    // The activated signal comes only from a choice made by the user, not from a change made by
    // code, which is why the handler is also called once directly below to set up the label and
    // the edit.
    QObject::connect(cbTipoPessoa, &QComboBox::activated, this, [this] { vx::guarded([this] { cbTipoPessoaChange(); }); });
    cbTipoPessoaChange();
    btnFiltrar = l3.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    // Enter is handled in keyPressEvent, so the button must not take the dialog's default role as
    // well.
    btnFiltrar->setAutoDefault(false);
    l3.stretch();

    dbgridPG_Terceiro = form.add(QStringLiteral("dbgridPG_Terceiro"), new vx::DBGrid(&dsPG_Terceiro), QStringLiteral("Clientes/Fornecedores"));
    dbgridPG_Terceiro->setReadOnly(true);
    dbgridPG_Terceiro->onDoubleClick = [this] { dbgridPG_TerceiroDblClick(); };
}

TfrmVD_Contato_Busca_Terceiro::~TfrmVD_Contato_Busca_Terceiro()
{
    // Members are destroyed before the child widgets, which QWidget's destructor deletes, so the
    // grid outlives the dataset. The link is cut while both still exist.
    dsPG_Terceiro.setDataSet(nullptr);
}

void TfrmVD_Contato_Busca_Terceiro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_ || event->spontaneous())
        return;
    // Marked before the call, so FormShow runs once for the life of the window even if it fails or
    // causes another show event.
    shown_ = true;
    vx::guarded([this] { FormShow(); });
}

void TfrmVD_Contato_Busca_Terceiro::FormShow()
{
    // The caller sets its inputs as properties before showing the window; they have to reach the
    // fields before the list of representatives is built from them.
    vx::takeProperty(this, "Filtra_SUFRAMA", Filtra_SUFRAMA);
    vx::takeProperty(this, "ID_Representante_Sugerido", ID_Representante_Sugerido);
    ID_Terceiro_Selecionado = 0;
    ID_Terceiro_Entrega_Selecionado = 0;
    Razao_Social_Terceiro_Selecionado.clear();
    Nome_Fantasia_Terceiro_Selecionado.clear();
    CNPJ_CPF_Selecionado.clear();
    dblkpTipo_Terceiro->setEnabled(true);

    QString sql = QStringLiteral("Select ID_Representante, Nome_Razao_Representante, CNPJ_CPF_Representante From PG_Representante"
                                 " Where ID_Empresa = ")
                  + vx::sqlNumber(frmMain->Empresa_Atual);
    // Tells whether the user may change the representative; it ends up as the enabled state of the
    // combo.
    bool escolhaLivre = true;
    // A suggested representative reduces the list to that one and locks the combo, and the user's
    // scope is not consulted.
    if (ID_Representante_Sugerido > 0) {
        sql += QStringLiteral(" and ID_Representante = ") + vx::sqlNumber(ID_Representante_Sugerido);
        escolhaLivre = false;
    } else {
        const TEscopo_Representantes escopo = Escopo_Representantes_Usuario();
        if (escopo.Escopo == TEscopo_Representantes::Nenhum) {
            vx::information(QStringLiteral("Você não tem acesso a esta funcionalidade!!!"));
            // Closed once shown: a dialog closed inside its own show would keep its modal loop.
            QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
            return;
        }
        // A user limited to their own representative gets the combo locked as well; in the other
        // scopes the condition narrows the list but leaves the choice free.
        escolhaLivre = escopo.Escopo != TEscopo_Representantes::Proprio;
        sql += escopo.Condicao(QStringLiteral("ID_Representante"));
    }
    Abrir_Tabela(cdsPG_Representante, QStringLiteral("Geral"), QStringLiteral("dspPG_Representante"),
                 sql + QStringLiteral(" Order By Nome_Razao_Representante"));
    dblkpPG_Representante->setEnabled(escolhaLivre);
    // The list is ordered by name, so the first in alphabetical order is preselected. Its
    // companies are loaded right away, since the company is set just after.
    if (!cdsPG_Representante.isEmpty()) {
        cdsPG_Representante.first();
        const int primeiro = int(cdsPG_Representante.fieldByName(QStringLiteral("ID_Representante"))->asInteger());
        dblkpPG_Representante->setKeyValue(vx::Value(primeiro));
        Carregar_Empresas_do_Representante(primeiro);
    } else {
        // The company list is opened even without a representative, using id 0, so that the
        // dataset exists for later reloads.
        Carregar_Empresas_do_Representante(0);
    }
    // Starts on the user's own company. It is in the list whenever the representative has a
    // CNPJ/CPF, because the join in Carregar_Empresas_do_Representante also matches the
    // representative with itself.
    dblkpEmpresa->setKeyValue(vx::Value(frmMain->Empresa_Atual));
    Carregar_Tipos_de_Terceiro();
}

void TfrmVD_Contato_Busca_Terceiro::Carregar_Tipos_de_Terceiro()
{
    Abrir_Tabela(cdsPG_Tipo_Terceiro, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Terceiro"),
                 QStringLiteral("Select ID_Tipo_Terceiro, Descricao_Tipo_Terceiro From PG_Tipo_Terceiro Order By ID_Tipo_Terceiro"));
    // A null key means no type chosen, and the filter then leaves the type condition out.
    dblkpTipo_Terceiro->setKeyValue(vx::Value());
}

// Lists the companies where the same person or firm is a representative. O is the given one in the
// current company and R every record with its CNPJ/CPF: if 15 in company 1 and 40 in company 3
// share a CNPJ, both companies are offered.
void TfrmVD_Contato_Busca_Terceiro::Carregar_Empresas_do_Representante(int ID_Representante)
{
    const QString sql = QStringLiteral("Select E.ID_Empresa, E.Nome_Fantasia_Empresa From PG_Empresa E"
                                       " Where E.ID_Empresa In (Select R.ID_Empresa From PG_Representante R, PG_Representante O"
                                       " Where O.ID_Representante = %1 and O.ID_Empresa = %2"
                                       " and R.CNPJ_CPF_Representante = O.CNPJ_CPF_Representante)"
                                       " Order By E.ID_Empresa")
                            .arg(vx::sqlNumber(ID_Representante), vx::sqlNumber(frmMain->Empresa_Atual));
    // The first call has to name the application server and the provider; once the dataset has a
    // connection, changing its sentence is enough.
    if (cdsPG_Empresa.connection())
        Reabrir_Tabela(cdsPG_Empresa, sql);
    else
        Abrir_Tabela(cdsPG_Empresa, QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"), sql);
}

int TfrmVD_Contato_Busca_Terceiro::Retornar_Representante_na_Empresa(int ID_Empresa, int ID_Representante)
{
    // Min makes the select return one row in every case: the lowest id when several match, or
    // null, which reads as empty text and becomes 0. With 40 and 52 both matching in company 3,
    // the answer is 40.
    return Select_Generico_Valor_Geral(QStringLiteral("Select Min(R.ID_Representante) From PG_Representante R, PG_Representante O"
                                                      " Where O.ID_Representante = %1 and R.ID_Empresa = %2"
                                                      " and R.CNPJ_CPF_Representante = O.CNPJ_CPF_Representante")
                                           .arg(vx::sqlNumber(ID_Representante), vx::sqlNumber(ID_Empresa)))
        .trimmed()
        .toInt();
}

void TfrmVD_Contato_Busca_Terceiro::dblkpPG_RepresentanteChange()
{
    const vx::Value representante = dblkpPG_Representante->keyValue();
    Carregar_Empresas_do_Representante(representante.isNull() ? 0 : int(representante.toInt()));
    // The third parties on screen belong to the previous representative, so they are closed just
    // as when the company changes.
    dblkpEmpresaChange();
}

void TfrmVD_Contato_Busca_Terceiro::dblkpEmpresaChange()
{
    // Rows found for another company must not stay available for a double click; the user has to
    // filter again.
    cdsPG_Terceiro.close();
}

void TfrmVD_Contato_Busca_Terceiro::cbTipoPessoaChange()
{
    Aplicar_Documento(Tipo_de_Pessoa_Escolhido(cbTipoPessoa), lblCNPJ_CPF, edtCNPJ_CPF);
}

void TfrmVD_Contato_Busca_Terceiro::btnFiltrarClick()
{
    const QString digitos = Digitos_Documento(edtCNPJ_CPF);
    const vx::Value tipo = dblkpTipo_Terceiro->keyValue();
    const vx::Value representante = dblkpPG_Representante->keyValue();
    const QString nome = edtNome_Fantasia->text().trimmed();
    const QString razao = edtRazao_Social->text().trimmed();
    // One criterion is enough, and the representative counts as one, so in the usual case where it
    // is preselected the other fields may stay blank.
    if (tipo.isNull() && nome.isEmpty() && razao.isEmpty() && representante.isNull() && digitos.isEmpty()) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        dblkpTipo_Terceiro->setFocus();
        return;
    }
    const vx::Value escolhida = dblkpEmpresa->keyValue();
    // The company is required because both the company condition and the search for the matching
    // representative depend on it.
    if (escolhida.isNull()) {
        vx::information(QStringLiteral("Deve informar a Empresa de Seleção"));
        return;
    }
    const int empresa = int(escolhida.toInt());
    // QString::arg replaces both occurrences of %1. With company 3 chosen and the parameters of
    // company 7 holding ID_Empresa_51 = 3, the third parties of 3 and 7 are listed.
    QString sql = QStringLiteral("Select T.ID_Terceiro, T.ID_Terceiro_Entrega, T.ID_Empresa, T.Nome_Fantasia, T.Razao_Social,"
                                 " T.Tipo_de_Pessoa, T.CNPJ_CPF, T.Nr_Inscricao_SUFRAMA, T.Cliente_de_Programacao"
                                 " From PG_Terceiro T"
                                 " Where (T.ID_Empresa = %1"
                                 " or T.ID_Empresa In (Select P.ID_Empresa From PG_Parametro P Where P.ID_Empresa_51 = %1))")
                      .arg(vx::sqlNumber(empresa));
    // An empty registration counts as none, so both null and '' are left out.
    if (Filtra_SUFRAMA)
        sql += QStringLiteral(" and T.Nr_Inscricao_SUFRAMA Is Not Null and T.Nr_Inscricao_SUFRAMA <> ''");
    if (!digitos.isEmpty())
        sql += QStringLiteral(" and T.CNPJ_CPF like ") + vx::padraoLike(digitos);
    if (!nome.isEmpty())
        sql += QStringLiteral(" and T.Nome_Fantasia like ") + vx::padraoLike(nome);
    if (!razao.isEmpty())
        sql += QStringLiteral(" and T.Razao_Social like ") + vx::padraoLike(razao);
    // A subselect instead of a join, so a third party with several types still appears once.
    if (!tipo.isNull())
        sql += QStringLiteral(" and T.ID_Terceiro In (Select TT.ID_Terceiro From PG_Terceiro_Tipo TT Where TT.ID_Tipo_Terceiro = %1)")
                   .arg(vx::sqlNumber(int(tipo.toInt())));
    // Third parties are linked to the representative's id in the chosen company, which can differ
    // from the id in the combo, so it is translated first. With no representative the search uses
    // 0.
    const int naEmpresa = Retornar_Representante_na_Empresa(empresa, representante.isNull() ? 0 : int(representante.toInt()));
    sql += QStringLiteral(" and T.ID_Terceiro In (Select TR.ID_Terceiro From PG_Terceiro_Representante TR Where TR.ID_Representante = %1)")
               .arg(vx::sqlNumber(naEmpresa));
    Reabrir_Tabela(cdsPG_Terceiro, sql + QStringLiteral(" Order By T.Razao_Social, T.ID_Empresa"));
}

void TfrmVD_Contato_Busca_Terceiro::dbgridPG_TerceiroDblClick()
{
    // A double click on the empty grid must not accept the dialog, as there is no row to copy.
    if (!cdsPG_Terceiro.active() || cdsPG_Terceiro.isEmpty())
        return;
    auto campo = [this](const char *nome) { return cdsPG_Terceiro.fieldByName(QString::fromLatin1(nome)); };
    ID_Terceiro_Selecionado = int(campo("ID_Terceiro")->asInteger());
    ID_Terceiro_Entrega_Selecionado = int(campo("ID_Terceiro_Entrega")->asInteger());
    Razao_Social_Terceiro_Selecionado = campo("Razao_Social")->asString();
    Nome_Fantasia_Terceiro_Selecionado = campo("Nome_Fantasia")->asString();
    CNPJ_CPF_Selecionado = campo("CNPJ_CPF")->asString();
    // Comes after the copies because accept calls done, which publishes these fields at once.
    accept();
}

void TfrmVD_Contato_Busca_Terceiro::keyPressEvent(QKeyEvent *event)
{
    // Enter with no modifier filters and is consumed here, so QDialog does not act on it. The
    // other keys go on to the base class, where Esc rejects the dialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        vx::guarded([this] { btnFiltrarClick(); });
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmVD_Contato_Busca_Terceiro::done(int result)
{
    // Needed because a field may still hold something set before the dialog closed; the caller
    // recognises no choice by ID_Terceiro_Selecionado being 0.
    if (result != QDialog::Accepted) {
        // Closed without a pick (by the user or by leaving it): nothing chosen.
        ID_Terceiro_Selecionado = 0;
        ID_Terceiro_Entrega_Selecionado = 0;
        Razao_Social_Terceiro_Selecionado.clear();
        Nome_Fantasia_Terceiro_Selecionado.clear();
        CNPJ_CPF_Selecionado.clear();
    }
    // The properties are written before QDialog::done, which hides the dialog and ends its modal
    // loop, so the caller finds them ready. Their names are what the callers read by text.
    setProperty("ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
    setProperty("ID_Terceiro_Entrega_Selecionado", ID_Terceiro_Entrega_Selecionado);
    setProperty("Razao_Social_Terceiro_Selecionado", Razao_Social_Terceiro_Selecionado);
    setProperty("Nome_Fantasia_Terceiro_Selecionado", Nome_Fantasia_Terceiro_Selecionado);
    setProperty("CNPJ_CPF_Selecionado", CNPJ_CPF_Selecionado);
    QDialog::done(result);
}

void registerWindows_UfrmVD_Contato_Busca_Terceiro()
{
    vx::registerWindow<TfrmVD_Contato_Busca_Terceiro>(QStringLiteral("TfrmVD_Contato_Busca_Terceiro"));
}
