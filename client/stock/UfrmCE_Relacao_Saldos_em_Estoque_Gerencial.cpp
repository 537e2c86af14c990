/*
 * Lets the user pick companies, families and owners and prints the stock lots that match. On the
 * first show FormShow fills the check lists from the data-warehouse view; a click on the print
 * button turns the checked lines into conditions of one select and hands its rows to the report.
 * Both steps share cdsAuxiliar: it is run once for each list, closed, and opened again for
 * printing. The lists hold only texts, so the filters compare names and not IDs. The user's rights
 * enter through what the lists offer, so the lists must be filled before anything can be printed.
 */
#include "client/stock/UfrmCE_Relacao_Saldos_em_Estoque_Gerencial.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/stock/UrptCE_Relacao_Saldos_em_Estoque_Gerencial.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/ListBoxes.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>

namespace SaldosGerencial {

// The checked lines as quoted literals joined by ", "; empty when none is checked.
QString marcados(const vx::ParallelListBox *lista)
{
    // The result goes straight between the brackets of an SQL "in (...)": with lines A and B
    // checked and C not, it is 'A', 'B'. Each text passes through vx::sqlText, so a quote inside a
    // name cannot end the literal early.
    QStringList itens;
    for (int i = 0; i < lista->lineCount(); ++i)
        if (lista->isChecked(i))
            itens << vx::sqlText(lista->text(i));
    return itens.join(QStringLiteral(", "));
}

// Runs when one of the boxes is clicked; lines checked or cleared one by one afterwards do not
// change the box.
void marcarTodos(vx::ParallelListBox *lista, bool marcado)
{
    for (int i = 0; i < lista->lineCount(); ++i)
        lista->setChecked(i, marcado);
}

// Hides the wait window however the work ends.
template <typename F>
void aguardando(F &&trabalho)
{
    // The wait window is hidden on both ways out, after normal work and in the catch block.
    Mostrar_Mensagem_Aguarde();
    try {
        trabalho();
    } catch (...) {
        Esconder_Mensagem_Aguarde();
        // Rethrown so that the caller does not carry on: btnImprimirClick would otherwise test and
        // print a dataset whose select had failed.
        throw;
    }
    Esconder_Mensagem_Aguarde();
}

} // namespace SaldosGerencial

// Builds the controls only. The lists stay empty until the first show, when FormShow reads their
// contents.
TfrmCE_Relacao_Saldos_em_Estoque_Gerencial::TfrmCE_Relacao_Saldos_em_Estoque_Gerencial(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Relacao_Saldos_em_Estoque_Gerencial"));
    setWindowTitle(QStringLiteral("Relação de Saldos em Estoque - Gerencial"));
    resize(900, 500);
    cdsAuxiliar.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Movimento_Lote"));

    vx::FormBuilder form(this);
    auto listas = form.row();
    // One entry describes one list with its box. The two member pointers tell the loop below which
    // fields of the window receive the created widgets, so a further list needs only its fields
    // and one more entry.
    struct Lista {
        const char *grupo, *titulo, *lista, *caixa, *legenda;
        vx::ParallelListBox *TfrmCE_Relacao_Saldos_em_Estoque_Gerencial::*campoLista;
        QCheckBox *TfrmCE_Relacao_Saldos_em_Estoque_Gerencial::*campoCaixa;
    };
    using J = TfrmCE_Relacao_Saldos_em_Estoque_Gerencial;
    const Lista definicoes[] = {
        {"grpEmpresas", "Empresas", "RxChkLBFiltro_Empresa", "RxchbSelecionar_Todas_Empresas", "Selecionar Todas",
         &J::RxChkLBFiltro_Empresa, &J::RxchbSelecionar_Todas_Empresas},
        {"grpFamilias", "Famílias", "RxChkLBFiltro_Familia", "RxchbSelecionar_Todas_Familias", "Selecionar Todas",
         &J::RxChkLBFiltro_Familia, &J::RxchbSelecionar_Todas_Familias},
        {"grpProprietarios", "Proprietários", "RxChkLBFiltro_Proprietario", "RxchbSelecionar_Todos_Proprietarios", "Selecionar Todos",
         &J::RxChkLBFiltro_Proprietario, &J::RxchbSelecionar_Todos_Proprietarios},
    };
    for (const Lista &d : definicoes) {
        auto grupo = listas.group(QString::fromLatin1(d.grupo), QString::fromUtf8(d.titulo));
        auto *caixa = grupo.add(QString::fromLatin1(d.caixa), new QCheckBox(QString::fromUtf8(d.legenda)));
        // Starts checked to agree with Preencher_Lista, which checks each line it adds. The
        // handler below listens to clicks by the user, so this call does not trigger it.
        caixa->setChecked(true);
        auto *lista = grupo.add(QString::fromLatin1(d.lista), new vx::ParallelListBox(0), QString::fromUtf8(d.titulo));
        lista->setCheckable(true);
        // Stored through the member pointer: for the first entry this sets RxChkLBFiltro_Empresa,
        // which FormShow and btnImprimirClick use later.
        this->*d.campoLista = lista;
        this->*d.campoCaixa = caixa;
        // Each box sets every line of its list to its own state.
        QObject::connect(caixa, &QCheckBox::clicked, lista, [caixa, lista] { SaldosGerencial::marcarTodos(lista, caixa->isChecked()); });
    }
    auto linha = form.row();
    edtAba = linha.field(QStringLiteral("Dias Mínimos de Permanência"), QStringLiteral("edtAba"), new QSpinBox);
    // The lower limit of 1 means that lots with a V.DP of 0 are not printed.
    edtAba->setRange(1, 99999);
    edtAba->setValue(1);
    btnImprimir = linha.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
}

// Loads the lists once in the window's life. Spontaneous events come from the window system, for
// example when a minimized window is restored, and must not reload the lists and lose the user's
// checks.
void TfrmCE_Relacao_Saldos_em_Estoque_Gerencial::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (ativado_ || event->spontaneous())
        return;
    // Set before the load, so that a further show event, even one arriving during FormShow, does
    // not start it again.
    ativado_ = true;
    vx::guarded([this] { FormShow(); });
}

// Returns text that begins with " and", so the select it is added to must already have a Where and
// must name the view V. Exists is used instead of a join, so that several rights rows for one
// company do not multiply the view's rows. A company must also be marked available ('S').
QString TfrmCE_Relacao_Saldos_em_Estoque_Gerencial::Condicao_Empresas(bool Por_Grupo_Produto) const
{
    const QString direitos = Por_Grupo_Produto ? QStringLiteral("CA_Entidade_Empresa_Grupo_Produto") : QStringLiteral("CA_Entidade_Empresa");
    return QStringLiteral(" and Exists (Select 1 From %1 D Where D.ID_Entidade = %2 and D.ID_Empresa = V.ID_Empresa)"
                          " and Exists (Select 1 From PG_Empresa E Where E.ID_Empresa = V.ID_Empresa and E.Empresa_Disponivel = 'S')")
        .arg(direitos)
        .arg(frmMain->Entidade_Atual);
}

void TfrmCE_Relacao_Saldos_em_Estoque_Gerencial::Preencher_Lista(vx::ParallelListBox *Lista, const QString &Sentenca)
{
    // Cleared first because FormShow may fill the same list twice, the second time with the
    // fallback select.
    Lista->clearLines();
    if (cdsAuxiliar.active())
        Reabrir_Tabela(cdsAuxiliar, Sentenca);
    else
        Abrir_Tabela(cdsAuxiliar, QStringLiteral("SCE"), QStringLiteral("dspCE_Movimento_Lote"), Sentenca);
    // Only the first column is read, by position, so the selects may name it as they like. Rows
    // appear in the order of the select.
    for (cdsAuxiliar.first(); !cdsAuxiliar.eof(); cdsAuxiliar.next()) {
        const int linha = Lista->addLine(cdsAuxiliar.field(0)->asString().trimmed());
        Lista->setChecked(linha, true);
    }
}

// The companies come first because their result decides which rights rule the owners' select uses.
void TfrmCE_Relacao_Saldos_em_Estoque_Gerencial::FormShow()
{
    SaldosGerencial::aguardando([this] {
        // Companies by the user's product-group rights, else by his companies; the owners
        // follow the same rule.
        const auto empresas = [this](bool porGrupo) {
            // The condition on ID_Empresa also supplies the Where that the text of
            // Condicao_Empresas continues.
            QString s = QStringLiteral("Select Distinct V.Empresa  From Vandrelux_DW.dbo.View_DW_Estoque_Atual V  Where V.ID_Empresa > 0");
            s += Condicao_Empresas(porGrupo);
            s += QStringLiteral("  Order by V.Empresa");
            return s;
        };
        bool porGrupo = true;
        Preencher_Lista(RxChkLBFiltro_Empresa, empresas(true));
        // No company by product-group rights: the rule falls back to the plain company rights, and
        // porGrupo remembers this for the owners below.
        if (RxChkLBFiltro_Empresa->lineCount() == 0) {
            porGrupo = false;
            Preencher_Lista(RxChkLBFiltro_Empresa, empresas(false));
        }
        Preencher_Lista(RxChkLBFiltro_Familia,
                        QStringLiteral("Select Distinct V.[Família] as Familia  From Vandrelux_DW.dbo.View_DW_Estoque_Atual V"
                                       "  Where V.ID_Grupo_Produto in (Select G.ID_Grupo_Produto From CA_Entidade_Empresa_Grupo_Produto G"
                                       " Where G.ID_Entidade = %1)  Order by V.[Família]")
                            .arg(frmMain->Entidade_Atual));
        // A user whose product groups match no family gets every family of the view.
        if (RxChkLBFiltro_Familia->lineCount() == 0)
            Preencher_Lista(RxChkLBFiltro_Familia,
                            QStringLiteral("Select Distinct V.[Família] as Familia  From Vandrelux_DW.dbo.View_DW_Estoque_Atual V"
                                           "  Order by V.[Família]"));
        QString proprietarios =
            QStringLiteral("Select Distinct V.[Proprietário] as Proprietario  From Vandrelux_DW.dbo.View_DW_Estoque_Atual V  Where V.ID_Empresa > 0");
        // Takes the rule that filled the company list, so both lists rest on the same rights.
        proprietarios += Condicao_Empresas(porGrupo);
        proprietarios += QStringLiteral("  Order by V.[Proprietário]");
        Preencher_Lista(RxChkLBFiltro_Proprietario, proprietarios);
        // Leaves the dataset inactive, so the first print opens it anew, while later prints find
        // it active and reopen it.
        cdsAuxiliar.close();
    });
}

void TfrmCE_Relacao_Saldos_em_Estoque_Gerencial::btnImprimirClick()
{
    // The checks are read at each click, so the user can change them and print again without
    // closing the window.
    const QString empresas = SaldosGerencial::marcados(RxChkLBFiltro_Empresa);
    const QString familias = SaldosGerencial::marcados(RxChkLBFiltro_Familia);
    const QString proprietarios = SaldosGerencial::marcados(RxChkLBFiltro_Proprietario);
    // An empty list would give "in ()", which is not valid SQL. The same holds for the two tests
    // below.
    if (empresas.isEmpty()) {
        vx::information(QStringLiteral("Favor escolher pelo menos uma Empresa!"));
        return;
    }
    if (familias.isEmpty()) {
        vx::information(QStringLiteral("Favor escolher pelo menos uma Família!"));
        return;
    }
    if (proprietarios.isEmpty()) {
        vx::information(QStringLiteral("Favor escolher pelo menos um Proprietário!"));
        return;
    }
    // Null balances, reserves, values and costs are read as 0, so the report gets a number in each
    // of these columns. With 30 in edtAba, only lots with V.DP of 30 or more remain.
    QString sentenca =
        QStringLiteral("Select V.Empresa, V.[Proprietário] as Proprietario, V.[Família] as Familia, V.Numero_do_Lote_Pai,"
                       " V.[Descrição Primeiro Lote Pai] as Descricao_Lote_Pai, V.Lote, V.[Descrição] as Descricao, V.DP,"
                       " IsNull(V.[Saldo Atual], 0) as Saldo_Atual, IsNull(V.[Qtde Reservada], 0) as Qtde_Reservada,"
                       " IsNull(V.[Valor Atual], 0) as Valor_Atual, IsNull(V.[Custo Unitário], 0) as Custo_Unitario,"
                       " V.Almoxarifado, V.[Observação Gerencial] as Observacao_Gerencial"
                       "  From Vandrelux_DW.dbo.View_DW_Estoque_Atual V  Where V.DP >= %1")
            .arg(vx::sqlNumber(edtAba->value()));
    // The checked items enter as quoted literals.
    sentenca += QStringLiteral(" and V.Empresa in (%1)").arg(empresas);
    sentenca += QStringLiteral(" and V.[Família] in (%1)").arg(familias);
    sentenca += QStringLiteral(" and V.[Proprietário] in (%1)").arg(proprietarios);
    sentenca += QStringLiteral("  Order by V.Empresa, V.[Proprietário], V.[Descrição]");
    SaldosGerencial::aguardando([&] {
        if (cdsAuxiliar.active())
            Reabrir_Tabela(cdsAuxiliar, sentenca);
        else
            Abrir_Tabela(cdsAuxiliar, QStringLiteral("SCE"), QStringLiteral("dspCE_Movimento_Lote"), sentenca);
    });
    // Tested after the wait window is gone, so that the message does not appear together with it.
    if (cdsAuxiliar.isEmpty()) {
        vx::information(QStringLiteral("Não existem registros para os parâmetros informados"));
        return;
    }
    TrptCE_Relacao_Saldos_em_Estoque_Gerencial relatorio(this);
    // The report gets its own cursor over the rows already read, so no second select is run.
    // cdsAuxiliar must stay open while the report is in use.
    relatorio.cdsRelatorio.cloneCursor(cdsAuxiliar);
    relatorio.Visualizar();
}

void registerWindows_UfrmCE_Relacao_Saldos_em_Estoque_Gerencial()
{
    // Makes the window known under its class name, so that other areas can open it by that text
    // without including its header.
    vx::registerWindow<TfrmCE_Relacao_Saldos_em_Estoque_Gerencial>(QStringLiteral("TfrmCE_Relacao_Saldos_em_Estoque_Gerencial"));
}
