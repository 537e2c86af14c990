/*
 * Collects search criteria for exchanges and turns them into one select statement, which the
 * caller runs. The constructor loads the cost tables and statuses, builds the form and fills the
 * combos from those lists. The two picker buttons open other windows and keep the chosen ids in
 * ID_Terceiro and ID_Entidade_Selecionada, while the remaining criteria are read from the widgets
 * when Filtrar is pressed. btnFiltrarClick() checks them, composes Sentenca_SQL and accepts the
 * dialog. While a picker is open abrindoProcura_ is true, which keeps this dialog from closing as
 * it loses activation.
 */
#include "client/registers/UfrmProcura_Troca.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CloseWhenDeactivated.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The combo's items: an empty one, then the list's rows (their id as item data).
void preencher(QComboBox *combo, vx::ClientDataSet &lista, const QString &id, const QString &descricao)
{
    // The empty item carries 0 as its data, the value btnFiltrarClick() reads as "no criterion".
    combo->addItem(QString(), 0);
    for (lista.first(); !lista.eof(); lista.next())
        combo->addItem(lista.fieldByName(descricao)->asString(), int(lista.fieldByName(id)->asInteger()));
}

// The typed text as a LIKE anywhere in the column, its own quotes and wildcards literal.
QString contem(const QString &coluna, const QString &texto)
{
    // The text starts with " and ", so it can only be appended to a Where that already has a
    // condition. The column name goes in as it is and must be a constant from the code, not typed
    // text.
    return QStringLiteral(" and ") + coluna + QStringLiteral(" like ") + vx::padraoLike(texto);
}

} // namespace

TfrmProcura_Troca::TfrmProcura_Troca(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_Troca"));
    setWindowTitle(QStringLiteral("Filtro de Trocas"));
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // Cost tables belong to a company, so they are restricted to the current one; the statuses are
    // read whole. Both lists must be open before preencher() walks them below.
    Abrir_Tabela(cdsPG_Troca_Tabela_Custo, QStringLiteral("Geral"), QStringLiteral("dspPG_Troca_Tabela_Custo"),
                 QStringLiteral("Select * From PG_Troca_Tabela_Custo Where ID_Empresa = ") + empresa);
    Abrir_Tabela(cdsPG_Status_Troca, QStringLiteral("Geral"), QStringLiteral("dspPG_Status_Troca"),
                 QStringLiteral("Select * From PG_Status_Troca"));

    vx::FormBuilder form(this);
    auto terceiro = form.row();
    lblRazao_Social = terceiro.field<QLabel>(QStringLiteral("Terceiro"), QStringLiteral("lblRazao_Social"));
    btnProcura_Terceiro = terceiro.button(QStringLiteral("btnProcura_Terceiro"), QStringLiteral("..."), [this] { btnProcura_TerceiroClick(); });
    cbStatus_Troca = form.field<QComboBox>(QStringLiteral("Status"), QStringLiteral("cbStatus_Troca"));
    preencher(cbStatus_Troca, cdsPG_Status_Troca, QStringLiteral("ID_Status_Troca"), QStringLiteral("Descricao_Status_Troca"));
    // Preselects the status whose id is 1. findData() gives -1 when the list lacks it, and qMax
    // turns that into index 0, the empty item. With the status preselected, Filtrar already has a
    // criterion before the user enters anything.
    cbStatus_Troca->setCurrentIndex(qMax(0, cbStatus_Troca->findData(1)));
    edtDescricao_Resu_Troca = form.field<QLineEdit>(QStringLiteral("Descrição Resumida"), QStringLiteral("edtDescricao_Resu_Troca"));
    edtDescricao_Troca = form.field<QLineEdit>(QStringLiteral("Descrição"), QStringLiteral("edtDescricao_Troca"));
    cbTabela_Custo = form.field<QComboBox>(QStringLiteral("Tabela de Custo"), QStringLiteral("cbTabela_Custo"));
    preencher(cbTabela_Custo, cdsPG_Troca_Tabela_Custo, QStringLiteral("ID_Troca_Tabela_Custo"),
              QStringLiteral("Descricao_Troca_Tabela_Custo"));
    // Builds one from/to row. de and ate are references to the member pointers, so the members are
    // set here; the inner lambda copies the pointers instead, because it runs long after these
    // references are gone. With nome "Inicio" the editors are called deInicio_De and deInicio_Ate.
    auto datas = [&](const QString &titulo, const QString &nome, vx::DBDateEdit *&de, vx::DBDateEdit *&ate) {
        auto linha = form.row();
        de = linha.field(titulo + QStringLiteral(" - A partir de"), QStringLiteral("de") + nome + QStringLiteral("_De"), new vx::DBDateEdit);
        ate = linha.field(QStringLiteral("Até"), QStringLiteral("de") + nome + QStringLiteral("_Ate"), new vx::DBDateEdit);
        // Leaving the from-date copies it into the to-date while that is empty.
        connect(de, &QLineEdit::editingFinished, this, [de, ate] {
            if (ate->isEmpty() && !de->isEmpty())
                ate->setDate(de->date());
        });
    };
    datas(QStringLiteral("Início"), QStringLiteral("Inicio"), deInicio_De, deInicio_Ate);
    datas(QStringLiteral("Finalização"), QStringLiteral("Finalizacao"), deFinalizacao_De, deFinalizacao_Ate);
    auto responsaveis = form.row();
    cbResponsaveis = responsaveis.field<QComboBox>(QStringLiteral("Responsáveis"), QStringLiteral("cbResponsaveis"));
    cbResponsaveis->addItems({QString(), QStringLiteral("Resp. Emissão"), QStringLiteral("Resp. Finalização")});
    btnProcura_Entidade = responsaveis.button(QStringLiteral("btnProcura_Entidade"), QStringLiteral("..."), [this] { btnProcura_EntidadeClick(); });
    lblNome_Entidade = responsaveis.label(QStringLiteral("lblNome_Entidade"), QString());
    // Connected after the items are added and the button and label exist: filling the combo
    // changes its index, and cbResponsaveisChange() uses both widgets. The direct call that
    // follows sets the initial state, with both hidden.
    connect(cbResponsaveis, &QComboBox::currentIndexChanged, this, [this] { vx::guarded([this] { cbResponsaveisChange(); }); });
    cbResponsaveisChange();
    btnFiltrar = form.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    new vx::CloseWhenDeactivated(this, [this] { return !abrindoProcura_; });
}

void TfrmProcura_Troca::keyPressEvent(QKeyEvent *event)
{
    // Return and the keypad's Enter run the search themselves and stop here, so QDialog does not
    // also press a default button. Other keys, Escape among them, keep their usual dialog
    // behaviour.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        vx::guarded([this] { btnFiltrarClick(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmProcura_Troca::btnProcura_TerceiroClick()
{
    // Must be set before the picker opens, since its window takes the activation away from this
    // one, and cleared once it has closed.
    abrindoProcura_ = true;
    int escolhido = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &w) { w.setProperty("ID_Tipo_Terceiro_Padrao", 2); },
        [&](QWidget &w) { escolhido = w.property("ID_Terceiro_Selecionado").toInt(); });
    abrindoProcura_ = false;
    // Closing the picker without a choice gives 0 and keeps the third party chosen earlier, along
    // with its label.
    if (escolhido == 0)
        return;
    ID_Terceiro = escolhido;
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select ID_Terceiro, Razao_Social From PG_Terceiro Where ID_Terceiro = ") + QString::number(ID_Terceiro));
    // Index 1 is Razao_Social, the second column of the select. A shorter row, as when nothing is
    // found, empties the label.
    lblRazao_Social->setText(linha.size() > 1 ? linha[1] : QString());
}

void TfrmProcura_Troca::cbResponsaveisChange()
{
    // A change of role drops the entity, so one picked as issuer is not silently reused as
    // finalizer. The user has to pick again before btnFiltrarClick() accepts the role.
    ID_Entidade_Selecionada = 0;
    lblNome_Entidade->clear();
    const bool comEntidade = cbResponsaveis->currentIndex() > 0;
    btnProcura_Entidade->setVisible(comEntidade);
    lblNome_Entidade->setVisible(comEntidade);
}

void TfrmProcura_Troca::btnProcura_EntidadeClick()
{
    abrindoProcura_ = true;
    const int escolhido = Procurar_Responsavel(this, 4).ID;
    abrindoProcura_ = false;
    // No choice keeps the previous entity and its name.
    if (escolhido <= 0)
        return;
    ID_Entidade_Selecionada = escolhido;
    const QString nome = Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Entidade From CA_Entidade Where ID_Entidade = ")
                                                     + QString::number(escolhido));
    if (!nome.isEmpty())
        lblNome_Entidade->setText(nome);
}

void TfrmProcura_Troca::btnFiltrarClick()
{
    const int status = cbStatus_Troca->currentData().toInt();
    const int tabela = cbTabela_Custo->currentData().toInt();
    const QString resu = edtDescricao_Resu_Troca->text();
    const QString descricao = edtDescricao_Troca->text();
    const int responsavel = cbResponsaveis->currentIndex();
    // The company condition does not count as a criterion: at least one field must be filled, or
    // the select would bring all exchanges of the company. A role in cbResponsaveis counts here,
    // and the next check then demands its entity.
    if (ID_Terceiro == 0 && status == 0 && resu.isEmpty() && descricao.isEmpty() && tabela == 0 && deInicio_De->isEmpty()
        && deInicio_Ate->isEmpty() && deFinalizacao_De->isEmpty() && deFinalizacao_Ate->isEmpty() && responsavel <= 0) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        btnProcura_Terceiro->setFocus();
        return;
    }
    if (responsavel > 0 && ID_Entidade_Selecionada == 0) {
        vx::information(QStringLiteral("Deve informar alguma Entidade!"));
        btnProcura_Entidade->setFocus();
        return;
    }
    // The company condition comes first and is always present, so each later part can begin with "
    // and ". For company 5 with just status 1 the result ends in "Where ID_Empresa = 5 and
    // ID_Status_Troca = 1 ".
    QString sql = QStringLiteral("Select * From PG_Troca  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (ID_Terceiro != 0)
        sql += QStringLiteral(" and ID_Terceiro = ") + QString::number(ID_Terceiro);
    if (!resu.isEmpty())
        sql += contem(QStringLiteral("Descricao_Resu_Troca"), resu);
    if (!descricao.isEmpty())
        sql += contem(QStringLiteral("Descricao_Troca"), descricao);
    if (status != 0)
        sql += QStringLiteral(" and ID_Status_Troca = ") + QString::number(status) + QStringLiteral(" ");
    if (tabela != 0)
        sql += QStringLiteral(" and ID_Troca_Tabela_Custo = ") + QString::number(tabela) + QStringLiteral(" ");
    // Each bound is added on its own, so a period may be open at either end. The upper bound goes
    // through sqlPeriodEnd() rather than sqlDate().
    auto periodo = [&](const QString &coluna, vx::DBDateEdit *de, vx::DBDateEdit *ate) {
        if (!de->isEmpty())
            sql += QStringLiteral(" and ") + coluna + QStringLiteral(" >= ") + vx::sqlDate(de->date());
        if (!ate->isEmpty())
            sql += QStringLiteral(" and ") + coluna + QStringLiteral(" <= ") + vx::sqlPeriodEnd(ate->date());
    };
    periodo(QStringLiteral("Data_Inicio_Troca"), deInicio_De, deInicio_Ate);
    periodo(QStringLiteral("Data_Finalizacao_Troca"), deFinalizacao_De, deFinalizacao_Ate);
    // The index follows the order of the items added in the constructor: 1 is "Resp. Emissão" and
    // tests ID_Resp_Inclusao, 2 is "Resp. Finalização" and tests ID_Resp_Finalizacao. Reordering
    // the items would swap the columns.
    if (responsavel > 0)
        sql += QStringLiteral(" and ") + (responsavel == 1 ? QStringLiteral("ID_Resp_Inclusao") : QStringLiteral("ID_Resp_Finalizacao"))
               + QStringLiteral(" = ") + QString::number(ID_Entidade_Selecionada);
    // Assigned once the statement is complete, so the early returns above leave Sentenca_SQL as it
    // was.
    Sentenca_SQL = sql;
    accept();
}

void registerWindows_UfrmProcura_Troca()
{
    vx::registerWindow<TfrmProcura_Troca>(QStringLiteral("TfrmProcura_Troca"));
}
