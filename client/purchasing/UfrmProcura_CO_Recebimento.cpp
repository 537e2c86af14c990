/*
 * Builds a search dialog that turns the criteria typed by the user into a select over
 * CO_Recebimento and leaves it in Sentenca_SQL for the caller; the select is composed here but not
 * run. The constructor lays out the controls, and showEvent loads the two lookup lists. The
 * supplier and product buttons open other windows by name and keep the chosen id in a member
 * beside the text shown on screen. btnFiltrarClick tests the texts and compares the ids, so each
 * pair has to change together. The result is mirrored in a dynamic property of the same name,
 * which must be set again whenever the member changes.
 */
#include "client/purchasing/UfrmProcura_CO_Recebimento.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

TfrmProcura_CO_Recebimento::TfrmProcura_CO_Recebimento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_CO_Recebimento"));
    setWindowTitle(QStringLiteral("Procura de Recebimento"));
    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtID_Recebimento = l1.field<QLineEdit>(QStringLiteral("Recebimento"), QStringLiteral("edtID_Recebimento"));
    edtID_Recebimento->setFixedWidth(90);
    edtSerie_NF = l1.field<QLineEdit>(QStringLiteral("Serie NF"), QStringLiteral("edtSerie_NF"));
    edtSerie_NF->setMaxLength(3);
    edtSerie_NF->setFixedWidth(50);
    edtNumero_NF = Caixa_de_Numero(l1, QStringLiteral("Nº NF"), QStringLiteral("edtNumero_NF"));
    // The lookup is bound to its dataset here, while the rows arrive only when showEvent opens the
    // table. The same holds for dblkpTipo_Entrada below.
    dblkpStatus_Recebimento = vx::listLookup(cdsStatus_Recebimento, QStringLiteral("ID_Status_Recebimento"), QStringLiteral("Descricao_Status_Recebimento"));
    l1.field(QStringLiteral("Status Recebimento"), QStringLiteral("dblkpStatus_Recebimento"), dblkpStatus_Recebimento);
    dblkpStatus_Recebimento->setMinimumWidth(180);
    l1.stretch();
    auto l2 = form.row();
    edtFornecedor = Caixa_de_Nome(l2, QStringLiteral("Fornecedor"), QStringLiteral("edtFornecedor"), 320);
    btnProcura_Fornecedor = Botao_de_Procura(l2, QStringLiteral("btnProcura_Fornecedor"), QStringLiteral("Procurar Fornecedor"));
    l2.stretch();
    Periodo_de_Datas(form, QStringLiteral("gbData_Emissao"), QStringLiteral("Data Emissão"), QStringLiteral("Emissao"), edtInicial_Emissao,
                     edtFinal_Emissao);
    Periodo_de_Datas(form, QStringLiteral("gbData_Entrada"), QStringLiteral("Data Entrada"), QStringLiteral("Entrada"), edtInicial_Entrada,
                     edtFinal_Entrada);
    auto l3 = form.row();
    edtPedido_Compra = Caixa_de_Numero(l3, QStringLiteral("Ped. Compra"), QStringLiteral("edtPedido_Compra"));
    edtPedido_Compra_Item = Caixa_de_Numero(l3, QStringLiteral("Item"), QStringLiteral("edtPedido_Compra_Item"));
    l3.stretch();
    auto item = form.group(QStringLiteral("gbItem"), QStringLiteral("Item"));
    // The cast is unchecked: it relies on form.group having created a QGroupBox as its container.
    gbItem = static_cast<QGroupBox *>(item.container());
    dblkpTipo_Entrada = vx::listLookup(cdsEntrada_Saida, QStringLiteral("ID_Entrada_Saida"), QStringLiteral("Descricao_Entrada_Saida"));
    item.field(QStringLiteral("Tipo Entrada"), QStringLiteral("dblkpTipo_Entrada"), dblkpTipo_Entrada);
    dblkpTipo_Entrada->setMinimumWidth(320);
    auto produto = item.row();
    edtProduto = Caixa_de_Nome(produto, QStringLiteral("Produto"), QStringLiteral("edtProduto"), 320);
    btnProcura_Produto = Botao_de_Procura(produto, QStringLiteral("btnProcura_Produto"), QStringLiteral("Procurar Produto"));
    produto.stretch();
    edtDescricao_Complementar = item.field<QLineEdit>(QStringLiteral("Descrição Complementar"), QStringLiteral("edtDescricao_Complementar"));
    edtDescricao_Complementar->setMaxLength(50);
    // The dialog starts in product mode, the same state dblkpTipo_EntradaChange sets when no entry
    // type is chosen.
    Exibir_com_Rotulo(edtDescricao_Complementar, false);
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    // As the default button, it lets Enter in a text box start the filter.
    btnFiltrar->setDefault(true);
    vx::onClick(btnProcura_Fornecedor, [this] { btnProcura_FornecedorClick(); });
    vx::onClick(btnProcura_Produto, [this] { btnProcura_ProdutoClick(); });
    dblkpTipo_Entrada->onChange = [this] { dblkpTipo_EntradaChange(); };
    // Creates the property at once, so a caller that reads it after a cancelled search finds the
    // member's initial value.
    setProperty("Sentenca_SQL", Sentenca_SQL);
}

void TfrmProcura_CO_Recebimento::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them avoids reloading the lists while the user is filling in criteria.
    if (!event->spontaneous()) {
        Abrir_Tabela(cdsStatus_Recebimento, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Recebimento"),
                     QStringLiteral("Select * From CO_Status_Recebimento"));
        // The list depends on the current company, so it is read at show time and not in the
        // constructor. It holds only that company's available entries of type 'E', and
        // NF_de_Servicos must stay in the select because dblkpTipo_EntradaChange reads it.
        Abrir_Tabela(cdsEntrada_Saida, QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"),
                     QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida, Exige_Pedido_de_Compra, NF_de_Servicos, Identificador_CFOP"
                                    "  From PG_Entrada_Saida  Where ID_Empresa = %1  and Tipo_Entrada_Saida = 'E'  and Entrada_Saida_Disponivel = 'S'"
                                    "  Order By Descricao_Entrada_Saida")
                         .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    }
    QDialog::showEvent(event);
}

// Switches the item criteria between product and free description according to the chosen entry
// type.
void TfrmProcura_CO_Recebimento::dblkpTipo_EntradaChange()
{
    bool servico = false;
    // locate moves the dataset to the chosen row, and the field is then read from that row. With
    // no type chosen or no row found, servico stays false and the product box is shown. Any
    // trimmed value other than "N", a blank one included, counts as a service.
    if (!dblkpTipo_Entrada->isEmptyValue() && cdsEntrada_Saida.locate(QStringLiteral("ID_Entrada_Saida"), dblkpTipo_Entrada->keyValue()))
        servico = cdsEntrada_Saida.fieldByName(QStringLiteral("NF_de_Servicos"))->asString().trimmed() != QLatin1String("N");
    Exibir_com_Rotulo(edtProduto, !servico);
    btnProcura_Produto->setVisible(!servico);
    Exibir_com_Rotulo(edtDescricao_Complementar, servico);
    // The box being hidden is also emptied, because btnFiltrarClick looks at the text and not at
    // visibility: a leftover value would keep filtering unseen. ID_Produto is reset along with its
    // text.
    if (servico) {
        ID_Produto = 0;
        edtProduto->clear();
    } else {
        edtDescricao_Complementar->clear();
    }
}

void TfrmProcura_CO_Recebimento::btnFiltrarClick()
{
    // Both copies are cleared first, so that the early returns below leave no select from an
    // earlier search.
    Sentenca_SQL.clear();
    setProperty("Sentenca_SQL", Sentenca_SQL);
    const QString recebimento = edtID_Recebimento->text().trimmed();
    const QString serie = edtSerie_NF->text().trimmed();
    const QString descricao = edtDescricao_Complementar->text().trimmed();
    const qint64 nota = Numero_Digitado(edtNumero_NF);
    const qint64 pedido = Numero_Digitado(edtPedido_Compra);
    const qint64 pedido_item = Numero_Digitado(edtPedido_Compra_Item);
    const bool sem_datas = edtInicial_Emissao->isEmpty() && edtFinal_Emissao->isEmpty() && edtInicial_Entrada->isEmpty() && edtFinal_Entrada->isEmpty();
    if (serie.isEmpty() && nota == 0 && dblkpStatus_Recebimento->isEmptyValue() && edtFornecedor->text().trimmed().isEmpty() && sem_datas
        && dblkpTipo_Entrada->isEmptyValue() && edtProduto->text().trimmed().isEmpty() && descricao.isEmpty() && pedido == 0 && pedido_item == 0
        && recebimento.isEmpty()) {
        vx::information(QStringLiteral("Informe um Critério de Seleção!"));
        return;
    }
    // The receipt number is an integer column: it is sent as a number, never as a text.
    bool numero = true;
    // An empty box gives 0 and leaves numero true. A text such as "12a" makes toLongLong set
    // numero to false, and the dialog stays open with the focus on the box.
    const qint64 id_recebimento = recebimento.isEmpty() ? 0 : recebimento.toLongLong(&numero);
    if (!numero) {
        vx::information(QStringLiteral("Informe um número de Recebimento válido!"));
        edtID_Recebimento->setFocus();
        return;
    }
    // Receipts of two companies are accepted: the current one and the one Retornar_ID_Empresa_51
    // gives for it. The placeholders are filled before any typed text is appended, so a % in a
    // criterion is never taken for one.
    QString s = QStringLiteral("Select A.*  From CO_Recebimento A  Where A.ID_Empresa in (%1, %2)")
                    .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Retornar_ID_Empresa_51(frmMain->Empresa_Atual)));
    // Wraps a condition on the receipt's items in Exists, so a receipt with several matching items
    // still comes out once, which a join would not ensure. Each call makes its own subquery:
    // product and entry type may be met by different items of one receipt.
    const auto linha = [](const QString &condicao) {
        return QStringLiteral("  and Exists (Select 1 From CO_Recebimento_Item I Where I.ID_Recebimento = A.ID_Recebimento and ") + condicao
               + QStringLiteral(")");
    };
    // The text is tested, not the number, so a typed 0 still adds a condition. For the invoice and
    // order numbers, 0 means not informed.
    if (!recebimento.isEmpty())
        s += QStringLiteral("  and A.ID_Recebimento = ") + vx::sqlNumber(id_recebimento);
    if (!serie.isEmpty())
        s += QStringLiteral("  and A.Serie_Nota_Fiscal_Receb = ") + vx::sqlText(serie);
    if (nota > 0)
        s += QStringLiteral("  and A.Nota_Fiscal_Receb = ") + vx::sqlNumber(nota);
    if (!dblkpStatus_Recebimento->isEmptyValue())
        s += QStringLiteral("  and A.ID_Status_Recebimento = ") + vx::sqlNumber(dblkpStatus_Recebimento->keyValue().toInt());
    // An order item without its order adds nothing.
    if (pedido > 0)
        s += linha(QStringLiteral("I.ID_Pedido_Compra = ") + vx::sqlNumber(pedido)
                   + (pedido_item > 0 ? QStringLiteral(" and I.ID_Pedido_Compra_Item = ") + vx::sqlNumber(pedido_item) : QString()));
    // The text only decides whether the condition is added; the value compared is the ID_Terceiro
    // stored by btnProcura_FornecedorClick.
    if (!edtFornecedor->text().trimmed().isEmpty())
        s += QStringLiteral("  and A.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    s += Condicoes_Periodo(QStringLiteral("A.Data_Emissao_NF_Receb"), edtInicial_Emissao, edtFinal_Emissao);
    s += Condicoes_Periodo(QStringLiteral("A.Data_Entrada_NF_Receb"), edtInicial_Entrada, edtFinal_Entrada);
    if (!dblkpTipo_Entrada->isEmptyValue())
        s += linha(QStringLiteral("I.ID_Entrada_Saida = ") + vx::sqlNumber(dblkpTipo_Entrada->keyValue().toInt()));
    if (!edtProduto->text().trimmed().isEmpty())
        s += linha(QStringLiteral("I.ID_Produto = ") + vx::sqlNumber(ID_Produto));
    if (!descricao.isEmpty())
        s += linha(QStringLiteral("I.Descricao_Compl_Item like ") + vx::padraoLike(descricao));
    Sentenca_SQL = s;
    // The property has to be refreshed before accept closes the dialog, since setProperty stores a
    // copy and does not follow the member.
    setProperty("Sentenca_SQL", Sentenca_SQL);
    accept();
}

void TfrmProcura_CO_Recebimento::btnProcura_FornecedorClick()
{
    // The first lambda sets the picker's inputs, the second reads its outputs.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &w) {
            w.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            w.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 3, 4, 1});
        },
        [&](QWidget &w) {
            const int terceiro = w.property("ID_Terceiro_Selecionado").toInt();
            // Without a selection the previous supplier stays, both id and name.
            if (terceiro <= 0)
                return;
            ID_Terceiro = terceiro;
            edtFornecedor->setText(w.property("Razao_Social_Terceiro_Selecionado").toString());
        });
}

void TfrmProcura_CO_Recebimento::btnProcura_ProdutoClick()
{
    // Filled by the second lambda through a reference, so the code below relies on that lambda
    // having run by the time open returns.
    int produto = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCE_Procura_Produto"), this, [](QWidget &w) { w.setProperty("Procura_Com_Grid", true); },
        [&](QWidget &w) { produto = w.property("ID_Produto_Selecionado").toInt(); });
    if (produto <= 0)
        return;
    ID_Produto = produto;
    // Only the id is taken from the picker; the description is fetched from CE_Produto. This text
    // is also what makes btnFiltrarClick add the product condition.
    edtProduto->setText(
        Select_Generico_Valor_SCO(QStringLiteral("Select Descricao_Produto  From CE_Produto  Where ID_Produto = ") + vx::sqlNumber(produto)).trimmed());
}

void registerWindows_UfrmProcura_CO_Recebimento()
{
    // The string is the key for opening the dialog by name, so it must match what callers pass to
    // the registry.
    vx::registerWindow<TfrmProcura_CO_Recebimento>(QStringLiteral("TfrmProcura_CO_Recebimento"));
}
