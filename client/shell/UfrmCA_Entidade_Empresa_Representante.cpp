/*
 * Shows what is linked to a user above what can still be linked, and moves one pair of company and
 * item at a time between the two lists. The lists are never edited locally: each click sends a
 * command to the server and both are then queried again. The base class does this from a Definicao
 * and two virtual queries, so a variant supplies little else. The representatives variant adds
 * sorting by column title and a search box, which it applies again after each reload through
 * Disponiveis_Abertos. ID_Entidade and Descricao_Entidade must be set before the window is shown.
 */
#include "client/shell/UfrmCA_Entidade_Empresa_Representante.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

// ---------------------------------------------------------------- the family

TfrmCA_Entidade_Empresa_Vinculo::TfrmCA_Entidade_Empresa_Vinculo(QWidget *owner, const Definicao &definicao)
    : QDialog(owner), definicao_(definicao), selecionados_(definicao.cdsSelecionados), disponiveis_(definicao.cdsDisponiveis)
{
    setObjectName(definicao_.objeto);
    setWindowTitle(definicao_.titulo);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(640, 520);

    selecionados_.bind(frmMain->Conexao(), definicao_.moduloSelecionados, definicao_.dspSelecionados);
    disponiveis_.bind(frmMain->Conexao(), definicao_.moduloDisponiveis, definicao_.dspDisponiveis);
    // The declarations take their column names from definicao_, so it has to be initialised before
    // this point. No query runs in the constructor, since the virtual sentences of the derived
    // class cannot be reached yet.
    Declarar_Campos(selecionados_);
    Declarar_Campos(disponiveis_);
    dsSelecionados_.setDataSet(&selecionados_);
    dsDisponiveis_.setDataSet(&disponiveis_);
    // Together with the read-only grids this keeps the lists as pure views; changes go through
    // Atualizar_Vinculo.
    dsSelecionados_.setAutoEdit(false);
    dsDisponiveis_.setAutoEdit(false);

    vx::FormBuilder form(this);
    lblEntidade_Atual = form.label(QStringLiteral("lblEntidade_Atual"), QString());
    QFont negrito = lblEntidade_Atual->font();
    negrito.setBold(true);
    lblEntidade_Atual->setFont(negrito);
    form.label(QStringLiteral("lblSelecionados"), QStringLiteral("Vinculados à Entidade"));
    DBGSelecionados = form.add(QStringLiteral("DBGSelecionados"), new vx::DBGrid(&dsSelecionados_),
                               QStringLiteral("Vinculados à Entidade"));
    DBGSelecionados->setReadOnly(true);
    auto botoes = form.row();
    btnAdicionar = botoes.button(QStringLiteral("btnAdicionar"), QStringLiteral("Adicionar"), [this] { btnAdicionarClick(); });
    btnRemover = botoes.button(QStringLiteral("btnRemover"), QStringLiteral("Remover"), [this] { btnRemoverClick(); });
    botoes.stretch();
    form.label(QStringLiteral("lblDisponiveis"), QStringLiteral("Disponíveis"));
    painelBusca_ = form.add(QStringLiteral("pnlBusca"), new QWidget);
    // The panel holds its place above the lower grid but stays hidden, so a variant that wants a
    // search can fill it without rebuilding the layout.
    painelBusca_->setVisible(false);
    DBGDisponiveis = form.add(QStringLiteral("DBGDisponiveis"), new vx::DBGrid(&dsDisponiveis_), QStringLiteral("Disponíveis"));
    DBGDisponiveis->setReadOnly(true);
}

// Both lists get the same four fields, which is what lets Atualizar_Vinculo read the company and
// the item from either of them.
void TfrmCA_Entidade_Empresa_Vinculo::Declarar_Campos(vx::ClientDataSet &cds)
{
    vx::declareFields(cds, {{"ID_Empresa", "Cód. Empresa", vx::FieldType::Integer},
                            {"Nome_Fantasia_Empresa", "Empresa", vx::FieldType::String, 60},
                            {definicao_.campoItem, QStringLiteral("Código"), vx::FieldType::Integer},
                            {definicao_.campoDescricao, definicao_.rotuloItem, vx::FieldType::String, 60}});
}

void TfrmCA_Entidade_Empresa_Vinculo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored; the lists are not queried again for it. Showing the window from code does reload
    // them, so a changed ID_Entidade is picked up.
    if (event->spontaneous())
        return;
    lblEntidade_Atual->setText(Descricao_Entidade);
    vx::guarded([this] {
        Carregar_Selecionados();
        Carregar_Disponiveis();
    });
}

void TfrmCA_Entidade_Empresa_Vinculo::Carregar_Selecionados()
{
    Reabrir_Tabela(selecionados_, Sentenca_Selecionados());
}

void TfrmCA_Entidade_Empresa_Vinculo::Carregar_Disponiveis()
{
    Reabrir_Tabela(disponiveis_, Sentenca_Disponiveis());
    // The hook comes after the reopening because a variant may sort or search the fresh rows,
    // which needs an open dataset.
    Disponiveis_Abertos();
}

void TfrmCA_Entidade_Empresa_Vinculo::btnAdicionarClick()
{
    Atualizar_Vinculo(true, disponiveis_);
}

void TfrmCA_Entidade_Empresa_Vinculo::btnRemoverClick()
{
    Atualizar_Vinculo(false, selecionados_);
}

// The pair sent is the current row of Lista: the available list when adding, the linked list when
// removing. With no row there is nothing to send, so the click is ignored.
void TfrmCA_Entidade_Empresa_Vinculo::Atualizar_Vinculo(bool Inserir, vx::ClientDataSet &Lista)
{
    if (!Lista.active() || Lista.isEmpty())
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, definicao_.comando);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(ID_Entidade));
    // The direction travels as a number: -1 adds the pair and 0 removes it. Removing item 7 of
    // company 2 thus sends inserir 0, id_empresa 2 and 7 in the element named by elementoItem.
    Adicionar_Elemento_XML(comando, QStringLiteral("inserir"), Inserir ? QStringLiteral("-1") : QStringLiteral("0"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), Lista.fieldByName(QStringLiteral("ID_Empresa"))->asString());
    Adicionar_Elemento_XML(comando, definicao_.elementoItem, Lista.fieldByName(definicao_.campoItem)->asString());
    // A refusal is told; both lists then show what the server holds.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // A pair that leaves one list should appear in the other, so both are reloaded even though
    // only one was clicked.
    Carregar_Selecionados();
    Carregar_Disponiveis();
}

// ---------------------------------------------------------------- representatives

namespace {

TfrmCA_Entidade_Empresa_Vinculo::Definicao definicaoRepresentante()
{
    TfrmCA_Entidade_Empresa_Vinculo::Definicao d;
    d.objeto = QStringLiteral("frmCA_Entidade_Empresa_Representante");
    d.titulo = QStringLiteral("Cadastro de Representantes da Entidade");
    d.cdsSelecionados = QStringLiteral("cdsPG_Representantes_Selecionados");
    d.dspSelecionados = QStringLiteral("dspCA_Entidade_Empresa_Representante");
    d.moduloSelecionados = QStringLiteral("Geral");
    d.cdsDisponiveis = QStringLiteral("cdsPG_Representantes_Disponiveis");
    d.dspDisponiveis = QStringLiteral("dspPG_Representante");
    d.moduloDisponiveis = QStringLiteral("Geral");
    d.comando = QStringLiteral("update_ca_entidade_empresa_representante");
    d.elementoItem = QStringLiteral("id_representante");
    // Must be the column name used in both queries of this variant, since the grid field and the
    // value sent in the command are both looked up by it.
    d.campoItem = QStringLiteral("ID_Representante");
    d.campoDescricao = QStringLiteral("Nome_Razao_Representante");
    d.rotuloItem = QStringLiteral("Representante");
    return d;
}

} // namespace

TfrmCA_Entidade_Empresa_Representante::TfrmCA_Entidade_Empresa_Representante(QWidget *owner)
    : TfrmCA_Entidade_Empresa_Vinculo(owner, definicaoRepresentante())
{
    painelBusca_->setVisible(true);
    vx::FormBuilder busca(painelBusca_);
    auto linha = busca.row();
    linha.label(QStringLiteral("lblOrdenado"), QStringLiteral("Ordenado por:"));
    lblOrdenado_Por = linha.label(QStringLiteral("lblOrdenado_Por"), QStringLiteral("Representante"));
    linha.spacing(24);
    edtBuscar = linha.field<QLineEdit>(QStringLiteral("Buscar no campo ordenado:"), QStringLiteral("edtBuscar"));
    linha.stretch();
    DBGDisponiveis->onTitleClick = [this](vx::Field *f) { DBGDisponiveisTitleClick(f); };
    // textEdited fires for the user's typing only, not for text set by code; a reload or a new
    // sort column therefore calls edtBuscarChange directly.
    connect(edtBuscar, &QLineEdit::textEdited, this, [this] { vx::guarded([this] { edtBuscarChange(); }); });
}

QString TfrmCA_Entidade_Empresa_Representante::Sentenca_Selecionados() const
{
    // A link is listed only while both its representative and its company are marked available;
    // otherwise its row stays in the table but does not appear here.
    return QStringLiteral("Select EER.ID_Empresa, E.Nome_Fantasia_Empresa, EER.ID_Representante, R.Nome_Razao_Representante"
                          "  From CA_Entidade_Empresa_Representante EER"
                          "  Inner Join PG_Empresa E On E.ID_Empresa = EER.ID_Empresa"
                          "  Inner Join PG_Representante R On R.ID_Representante = EER.ID_Representante"
                          "  Where EER.ID_Entidade = %1"
                          "    and R.Disponivel = 'S'"
                          "    and E.Empresa_Disponivel = 'S'"
                          "  Order By E.Nome_Fantasia_Empresa, R.Nome_Razao_Representante")
        .arg(ID_Entidade);
}

// The exclusion looks at this user's links only, so a representative linked to another user is
// still offered. The company shown is the representative's own, and it is the one sent when the
// row is added.
QString TfrmCA_Entidade_Empresa_Representante::Sentenca_Disponiveis() const
{
    // A representative belongs to one company; once assigned in any company it is no
    // longer offered.
    return QStringLiteral("Select R.ID_Empresa, E.Nome_Fantasia_Empresa, R.ID_Representante, R.Nome_Razao_Representante"
                          "  From PG_Representante R"
                          "  Inner Join PG_Empresa E On E.ID_Empresa = R.ID_Empresa"
                          "  Where R.Disponivel = 'S'"
                          "    and E.Empresa_Disponivel = 'S'"
                          "    and R.ID_Representante Not In (Select EER.ID_Representante"
                          "                                     From CA_Entidade_Empresa_Representante EER"
                          "                                    Where EER.ID_Entidade = %1)"
                          "  Order By E.Nome_Fantasia_Empresa, R.Nome_Razao_Representante")
        .arg(ID_Entidade);
}

// A reload brings the rows back in the query's order, so the sort column is applied again and the
// cursor goes to the top. The search then runs last and may move the cursor to the first match;
// with an empty box it stays at the top.
void TfrmCA_Entidade_Empresa_Representante::Disponiveis_Abertos()
{
    vx::Field *campo = disponiveis_.findField(campoOrdenado_);
    if (campo && vx::DBGrid::sortByField(campo))
        disponiveis_.first();
    edtBuscarChange();
}

void TfrmCA_Entidade_Empresa_Representante::DBGDisponiveisTitleClick(vx::Field *Column)
{
    // If the column cannot be sorted, the method leaves before changing anything, so the label and
    // the search column keep describing the order in force.
    if (!vx::DBGrid::sortByField(Column))
        return;
    // The remembered name and the label change together; the name is what the search and the next
    // reload use. The text already typed is then looked for in the new column.
    campoOrdenado_ = Column->fieldName();
    lblOrdenado_Por->setText(Column->displayLabel());
    disponiveis_.first();
    edtBuscarChange();
}

void TfrmCA_Entidade_Empresa_Representante::edtBuscarChange()
{
    // Outer blanks are dropped, so " Sil " looks for values starting with "Sil". A box with
    // nothing but blanks leaves the cursor where it is.
    const QString texto = edtBuscar->text().trimmed();
    if (texto.isEmpty() || !disponiveis_.active())
        return;
    DBGDisponiveis->locatePrefix(campoOrdenado_, texto);
}
