/*
 * Lets the user choose filters and a grouping for the sales order report, builds the select from
 * them and shows the result. The constructor lays out the dialog, opens the lookup lists and
 * settles, from the session data in frmMain, who may choose a representative, so frmMain must
 * exist before the dialog does. The two search buttons store ids that Montar_Sentenca later turns
 * into conditions, next to the read-only names the user sees. Printing checks the filters, then
 * uses Agrupamento twice, for the ordering inside the select and for the subtotal given to the
 * report, so both must come from the same choice.
 */
#include "client/sales/UfrmVD_Filtro_Relatorio_Pedido_Venda.h"

#include "client/sales/UrptVD_Pedido_Venda.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

// Read-only name boxes as wide as the longest name they show.
void larguraRelatorioVendas(QWidget *w, int caracteres)
{
    // The width is that of a run of capital M, cut to three quarters because ordinary names are
    // narrower, plus 16 pixels of margin. Multiplying before dividing keeps the integer precision:
    // with an M of 12 pixels, 60 characters give 720 * 3 / 4 + 16 = 556.
    w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('M'))) * 3 / 4 + 16);
}

// Adds a search button to the row that is passed in; the caller still has to connect its click.
QToolButton *reticenciasRelatorioVendas(vx::FormBuilder &linha, const QString &nome, const QString &dica)
{
    auto *b = linha.add<QToolButton>(nome, nullptr, dica);
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    return b;
}

} // namespace

TfrmVD_Filtro_Relatorio_Pedido_Venda::TfrmVD_Filtro_Relatorio_Pedido_Venda(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Filtro_Relatorio_Pedido_Venda"));
    setWindowTitle(QStringLiteral("Filtro Relatório de Vendas"));

    vx::FormBuilder form(this);
    auto representante = form.group(QStringLiteral("gbRepresentante"), QStringLiteral("Representante")).row();
    edtRepresentante = representante.add<QLineEdit>(QStringLiteral("edtRepresentante"), nullptr, QStringLiteral("Representante"));
    edtRepresentante->setReadOnly(true);
    larguraRelatorioVendas(edtRepresentante, 60);
    btnRepresentante = reticenciasRelatorioVendas(representante, QStringLiteral("btnRepresentante"), QStringLiteral("Procurar Representante"));
    // Starts disabled; the last step of the constructor enables it only for users entitled to
    // choose.
    btnRepresentante->setEnabled(false);
    vx::onClick(btnRepresentante, [this] { btnRepresentanteClick(); });

    auto cliente = form.group(QStringLiteral("gbCliente"), QStringLiteral("Cliente")).row();
    edtCliente = cliente.add<QLineEdit>(QStringLiteral("edtCliente"), nullptr, QStringLiteral("Cliente"));
    edtCliente->setReadOnly(true);
    larguraRelatorioVendas(edtCliente, 60);
    btnCliente = reticenciasRelatorioVendas(cliente, QStringLiteral("btnCliente"), QStringLiteral("Procurar Cliente"));
    vx::onClick(btnCliente, [this] { btnClienteClick(); });

    auto linha = form.row();
    auto competencia = linha.group(QStringLiteral("gbCompetencia"), QStringLiteral("Competência")).row();
    edtData_Competencia_Inicial = competencia.field(QStringLiteral("De"), QStringLiteral("edtData_Competencia_Inicial"), new vx::DBDateEdit);
    edtData_Competencia_Final = competencia.field(QStringLiteral("Até"), QStringLiteral("edtData_Competencia_Final"), new vx::DBDateEdit);
    auto agrupar = linha.group(QStringLiteral("gbAgrupar_Por"), QStringLiteral("Agrupar por"));
    lbAgrupar_Por = agrupar.add<QListWidget>(QStringLiteral("lbAgrupar_Por"), nullptr, QStringLiteral("Agrupar por"));
    // The item texts double as the keys that Agrupamento compares, so a text changed in only one
    // of the two places would silently fall through to the report without subtotals.
    lbAgrupar_Por->addItems(Opcoes_Agrupamento());
    lbAgrupar_Por->setSelectionMode(QAbstractItemView::SingleSelection);
    // Nothing is chosen at the start, which Agrupar_Por returns as an empty string and Agrupamento
    // treats as no subtotal.
    lbAgrupar_Por->setCurrentRow(-1);
    lbAgrupar_Por->clearSelection();
    // Has to follow addItems, since sizeHintForRow gives -1 while the list has no rows. The height
    // fits the four options without scrolling: with rows of 17 pixels and a frame of 1, 17 * 4 + 2
    // + 4 = 74. A fifth option would need the factor changed.
    lbAgrupar_Por->setFixedHeight(lbAgrupar_Por->sizeHintForRow(0) * 4 + 2 * lbAgrupar_Por->frameWidth() + 4);

    // Step 4 of the creation: the lists of groups and subgroups (the non-productive group and
    // the disc subgroup are never reported).
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select ID_Grupo_Produto, Descricao_Grupo_Produto  From CE_Grupo_Produto  Where ID_Grupo_Produto <> 7"
                                "  Order By Descricao_Grupo_Produto"));
    // This list does not depend on the group chosen. Both choices become conditions joined by
    // "and", so a subgroup paired with a group that has no products in it simply yields an empty
    // report.
    Abrir_Tabela(cdsCE_SubGrupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_SubGrupo_Produto"),
                 QStringLiteral("Select ID_SubGrupo_Produto, Descricao_SubGrupo_Produto  From CE_SubGrupo_Produto"
                                "  Where ID_SubGrupo_Produto <> 8  Order By Descricao_SubGrupo_Produto"));
    auto produto = form.group(QStringLiteral("gbProduto"), QStringLiteral("Produto")).row();
    dblkpGrupo_Produto = produto.field(QStringLiteral("Grupo"), QStringLiteral("dblkpGrupo_Produto"), new vx::DBLookupComboBox);
    dblkpGrupo_Produto->setListSource(&cdsCE_Grupo_Produto);
    dblkpGrupo_Produto->setLookupField(QStringLiteral("ID_Grupo_Produto"));
    dblkpGrupo_Produto->setLookupDisplay(QStringLiteral("Descricao_Grupo_Produto"));
    dblkpSubGrupo_Produto = produto.field(QStringLiteral("SubGrupo"), QStringLiteral("dblkpSubGrupo_Produto"), new vx::DBLookupComboBox);
    dblkpSubGrupo_Produto->setListSource(&cdsCE_SubGrupo_Produto);
    dblkpSubGrupo_Produto->setLookupField(QStringLiteral("ID_SubGrupo_Produto"));
    dblkpSubGrupo_Produto->setLookupDisplay(QStringLiteral("Descricao_SubGrupo_Produto"));
    produto.stretch();

    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral(" &Imprimir"), [this] { btnImprimirClick(); });

    // Steps 1 to 3 of the creation: who may choose the representative.
    if (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
        // Linked representatives take precedence over the user's own one. The box may stay empty
        // here, and the report then covers the whole linked list.
        btnRepresentante->setEnabled(true);
    } else if (frmMain->ID_Representante_Atual > 0) {
        // A user who is himself a representative gets his own id fixed: the button stays disabled,
        // so nothing in this dialog changes the id afterwards.
        Representante_Selecionado = frmMain->ID_Representante_Atual;
        edtRepresentante->setText(Select_Generico_Valor_Geral(
            QStringLiteral("Select Nome_Razao_Representante  From PG_Representante  Where ID_Representante = ")
            + vx::sqlNumber(Representante_Selecionado)));
    } else if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false)) {
        // Here the box starts empty and printing insists on a name. A user who matches none of the
        // three cases keeps a disabled button and an empty box, so btnImprimirClick turns him away
        // every time.
        btnRepresentante->setEnabled(true);
    }
}

// Built on the first call and shared by all instances, so the returned reference stays valid after
// the dialog is gone.
const QStringList &TfrmVD_Filtro_Relatorio_Pedido_Venda::Opcoes_Agrupamento()
{
    static const QStringList opcoes{QStringLiteral("Cliente"), QStringLiteral("Grupo do Produto"), QStringLiteral("Subgrupo"),
                                    QStringLiteral("Tipo de Produto")};
    return opcoes;
}

// The report groups by representative, so every ordering starts with him, except by product
// type, which runs across representatives. The ids after the names keep two namesakes apart.
Agrupamento_Relatorio_Pedido_Venda TfrmVD_Filtro_Relatorio_Pedido_Venda::Agrupamento(const QString &Escolha)
{
    const QString fim = QStringLiteral(", P.ID_Pedido_Venda, I.ID_Pedido_Venda_Item, E.Data_Entrega_Item_PV");
    const QString representante = QStringLiteral("R.Nome_Razao_Representante, P.ID_Representante, ");
    const QString datas = QStringLiteral(", P.Data_Competencia_PV, E.Data_Entrega_Item_PV");
    // The key columns of the subtotal also lead the ordering, which keeps rows of one key
    // together. A customer served by two representatives therefore forms two blocks, one under
    // each.
    if (Escolha == QLatin1String("Cliente"))
        return {representante + QStringLiteral("T.Nome_Fantasia, P.ID_Terceiro") + datas + fim,
                {QStringLiteral("ID_Representante"), QStringLiteral("ID_Terceiro")},
                QStringLiteral("Total por Cliente:")};
    if (Escolha == QLatin1String("Grupo do Produto"))
        return {representante + QStringLiteral("G.Descricao_Grupo_Produto, TP.ID_Grupo_Produto") + datas + fim,
                {QStringLiteral("ID_Representante"), QStringLiteral("ID_Grupo_Produto")},
                QStringLiteral("Total por Grupo Produto:")};
    if (Escolha == QLatin1String("Subgrupo"))
        return {representante + QStringLiteral("S.Descricao_SubGrupo_Produto, TP.ID_SubGrupo_Produto") + datas + fim,
                {QStringLiteral("ID_Representante"), QStringLiteral("ID_SubGrupo_Produto")},
                QStringLiteral("Total por SubGrupo Produto:")};
    // The key is the pair of group and subgroup; customer and material only order the rows inside
    // each pair.
    if (Escolha == QLatin1String("Tipo de Produto"))
        return {QStringLiteral("TP.ID_Grupo_Produto, TP.ID_SubGrupo_Produto, T.Nome_Fantasia, I.Descricao_Material_PV") + fim,
                {QStringLiteral("ID_Grupo_Produto"), QStringLiteral("ID_SubGrupo_Produto")},
                QStringLiteral("Total por Tipo de Produto:")};
    // Without a choice there is no subtotal, but the rows still come by representative, or one
    // representative's rows would split into several groups with partial totals.
    return {QStringLiteral("R.Nome_Razao_Representante, P.ID_Representante") + datas + fim, {}, {}};
}

QString TfrmVD_Filtro_Relatorio_Pedido_Venda::Agrupar_Por() const
{
    // Single selection means at most one item, so the first is the whole choice.
    const QList<QListWidgetItem *> escolhidos = lbAgrupar_Por->selectedItems();
    return escolhidos.isEmpty() ? QString() : escolhidos.first()->text();
}

// One row per delivery. The value of an item invoiced by pieces is all its pieces on each of
// its deliveries; the unit price (a float column) enters as an exact decimal so the rounding
// to cents is half-up on both backends.
QString TfrmVD_Filtro_Relatorio_Pedido_Venda::Montar_Sentenca() const
{
    // The number shown joins order and item, padded to two digits: order 1523 with item 4 becomes
    // 1523/04, with item 12 it becomes 1523/12. As an example of the rounding, 3 units at 2.675
    // make exactly 8.025 as decimals and round to 8.03, while a binary float could fall just below
    // and give 8.02. The joins are all inner, so an item without deliveries, or an order lacking
    // one of the joined records, does not appear. The text holds a single %1, filled with the
    // current company.
    QString sql = QStringLiteral(
        "Select Cast(P.ID_Pedido_Venda as varchar) + '/' + Case When I.ID_Pedido_Venda_Item < 10 Then '0' Else '' End"
        "       + Cast(I.ID_Pedido_Venda_Item as varchar) as Numero_Pedido_Venda,"
        "       I.ID_Pedido_Venda, I.ID_Pedido_Venda_Item, I.Descricao_Material_PV, I.Qtde_Total_Pedida_Item_PV,"
        "       I.Codigo_Unidade_PV, I.Valor_Unitario_Item_PV, P.ID_Representante, P.Data_Competencia_PV,"
        "       Round(Case When I.Faturamento_por_Pecas = 'S'"
        "                  Then I.Qtde_Pecas_Item_PV * Cast(I.Valor_Unitario_Item_PV as Numeric(18,6))"
        "                  Else E.Quantidade_Pedida_Item_PV * Cast(I.Valor_Unitario_Item_PV as Numeric(18,6)) End, 2) as Valor_Total_PV,"
        "       P.ID_Terceiro, T.Nome_Fantasia, E.Quantidade_Pedida_Item_PV, E.Data_Entrega_Item_PV,"
        "       V.Descricao_Tipo_Pedido_Venda, TP.ID_Grupo_Produto, TP.ID_SubGrupo_Produto, G.Descricao_Grupo_Produto,"
        "       S.Descricao_SubGrupo_Produto, R.Nome_Razao_Representante, C.Descricao_Resu_Cond_Pagto"
        "  From VD_Pedido P"
        " Inner Join VD_Pedido_Item I On I.ID_Pedido_Venda = P.ID_Pedido_Venda"
        " Inner Join VD_Pedido_Item_Entrega E On E.ID_Pedido_Venda = I.ID_Pedido_Venda"
        "                                    and E.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item"
        " Inner Join PG_Terceiro T On T.ID_Terceiro = P.ID_Terceiro"
        " Inner Join VD_Tipo_Pedido V On V.ID_Tipo_Pedido_Venda = P.ID_Tipo_Pedido_Venda"
        " Inner Join CE_Produto PR On PR.ID_Produto = I.ID_Produto"
        " Inner Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = PR.ID_Tipo_Produto"
        " Inner Join CE_Grupo_Produto G On G.ID_Grupo_Produto = TP.ID_Grupo_Produto"
        " Inner Join CE_SubGrupo_Produto S On S.ID_SubGrupo_Produto = TP.ID_SubGrupo_Produto"
        " Inner Join PG_Representante R On R.ID_Representante = P.ID_Representante"
        " Inner Join PG_Condicao_Pagamento C On C.ID_Condicao_Pagamento = P.ID_Condicao_Pagamento"
        " Where P.ID_Empresa = %1"
        "   and P.ID_Status_Pedido_Venda In (9, 10)")
                      .arg(vx::sqlNumber(frmMain->Empresa_Atual));
    // Zero means no representative was chosen; btnImprimirClick lets that through only for users
    // with a linked list.
    if (Representante_Selecionado >= 1) {
        sql += QStringLiteral("   and P.ID_Representante = ") + vx::sqlNumber(Representante_Selecionado);
    } else {
        // Only whole numbers enter the select; a linked list that is not one lists nothing.
        const std::optional<QString> lista = vx::sqlNumberList(frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual);
        // An empty In () would be invalid SQL, hence the condition that is never true. Only one
        // branch of the conditional is evaluated, so the optional is not dereferenced when it
        // holds nothing.
        sql += lista && !lista->isEmpty() ? QStringLiteral("   and P.ID_Representante In (%1)").arg(*lista)
                                          : QStringLiteral("   and 1 = 0");
    }
    // Each end of the period is optional by itself: with only the first date filled in, the report
    // has no upper limit.
    if (!edtData_Competencia_Inicial->isEmpty())
        sql += QStringLiteral("   and P.Data_Competencia_PV >= ") + vx::sqlDate(edtData_Competencia_Inicial->date());
    if (!edtData_Competencia_Final->isEmpty())
        sql += QStringLiteral("   and P.Data_Competencia_PV <= ") + vx::sqlPeriodEnd(edtData_Competencia_Final->date());
    // Zero stands for no customer chosen and adds no condition.
    if (ID_Terceiro > 0)
        sql += QStringLiteral("   and P.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    if (!dblkpGrupo_Produto->isEmptyValue())
        sql += QStringLiteral("   and TP.ID_Grupo_Produto = ") + vx::sqlNumber(dblkpGrupo_Produto->keyValue().toInt());
    if (!dblkpSubGrupo_Produto->isEmptyValue())
        sql += QStringLiteral("   and TP.ID_SubGrupo_Produto = ") + vx::sqlNumber(dblkpSubGrupo_Produto->keyValue().toInt());
    // The ordering goes last because every filter above extends the Where clause.
    return sql + QStringLiteral(" Order By ") + Agrupamento(Agrupar_Por()).Ordem;
}

void TfrmVD_Filtro_Relatorio_Pedido_Venda::btnRepresentanteClick()
{
    // The locals start empty, so if the window hands nothing back, the earlier choice is cleared
    // rather than kept. Id and name are replaced together because btnImprimirClick tests the name
    // while Montar_Sentenca tests the id.
    int escolhido = 0;
    QString nome;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), this, {}, [&](QWidget &j) {
        escolhido = j.property("Representante_Selecionado").toInt();
        nome = j.property("Descricao_Representante_Selecionado").toString();
    });
    Representante_Selecionado = escolhido;
    edtRepresentante->setText(nome);
}

void TfrmVD_Filtro_Relatorio_Pedido_Venda::btnClienteClick()
{
    qint64 escolhido = 0;
    QString nome;
    // The first lambda passes the search window a list holding only third-party type 1; the second
    // reads the choice back into the locals, which are captured by reference and therefore must be
    // filled before open returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &j) { j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1}); },
        [&](QWidget &j) {
            escolhido = j.property("ID_Terceiro_Selecionado").toLongLong();
            nome = j.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // Any id that is not positive becomes 0 and blanks the name, so the box never shows a customer
    // that the select does not filter by.
    ID_Terceiro = escolhido > 0 ? escolhido : 0;
    edtCliente->setText(ID_Terceiro > 0 ? nome : QString());
}

void TfrmVD_Filtro_Relatorio_Pedido_Venda::btnImprimirClick()
{
    // Both dates are committed before anything reads them, so the checks below and Montar_Sentenca
    // work from the same values.
    edtData_Competencia_Inicial->commit();
    edtData_Competencia_Final->commit();
    const bool representante = !edtRepresentante->text().trimmed().isEmpty();
    // An empty box is acceptable only when a linked list can take its place in the select.
    if (!representante && frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Necessário informar um Representante"));
        return;
    }
    // Reached without a name only by users with linked representatives. A named representative is
    // criterion enough by itself, so the dates and product lists are not examined then.
    if (!representante && edtData_Competencia_Inicial->isEmpty() && edtData_Competencia_Final->isEmpty()
        && dblkpGrupo_Produto->isEmptyValue() && dblkpSubGrupo_Produto->isEmptyValue()) {
        vx::information(QStringLiteral("Informe um Critério de Seleção!"));
        return;
    }
    Mostrar_Mensagem_Aguarde();
    bool vazio = true;
    // Declared outside the try block because the report, which holds the opened dataset, is still
    // needed for the preview; on an exception it is released automatically.
    std::unique_ptr<TrptVD_Pedido_Venda> relatorio;
    try {
        const QString sql = Montar_Sentenca();
        const Agrupamento_Relatorio_Pedido_Venda agrupamento = Agrupamento(Agrupar_Por());
        relatorio = std::make_unique<TrptVD_Pedido_Venda>(this);
        // Without a grouping choice both the key and the title are empty.
        relatorio->Definir_SubTotal(agrupamento.Chave, agrupamento.Titulo_SubTotal);
        // The dataset is closed before its command text is replaced, then opened to run the new
        // select.
        relatorio->cdsVD_Pedido_Relatorio.close();
        relatorio->cdsVD_Pedido_Relatorio.setCommandText(sql);
        relatorio->cdsVD_Pedido_Relatorio.open();
        vazio = relatorio->cdsVD_Pedido_Relatorio.isEmpty();
    } catch (...) {
        // The waiting message must come down on failure as well, or it would stay up while the
        // rethrown error is handled by the caller.
        Esconder_Mensagem_Aguarde();
        throw;
    }
    // Taken down before either outcome, so it does not remain over the notice or the preview.
    Esconder_Mensagem_Aguarde();
    if (vazio) {
        vx::information(QStringLiteral("Não existem dados a retornar com os parametros atuais, verifique"));
        return;
    }
    // The report is destroyed when this method returns, so the preview has to be finished with it
    // by then.
    relatorio->Visualizar();
}

void registerWindows_UfrmVD_Filtro_Relatorio_Pedido_Venda()
{
    // The string is the name by which other code asks for this window, just as the search windows
    // above are opened by theirs, so it must match what callers pass.
    vx::registerWindow<TfrmVD_Filtro_Relatorio_Pedido_Venda>(QStringLiteral("TfrmVD_Filtro_Relatorio_Pedido_Venda"));
}
