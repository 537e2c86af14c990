/*
 * Builds a search dialog for separation orders and turns its criteria into one Select on
 * PR_Ordem_Separacao. The pickers and the lot exit handler store IDs, lot series and lot numbers
 * in members, and the filter button reads those members, not the text shown in the boxes. The
 * order number, status and dates are read straight from their widgets. The finished statement goes
 * into Sentenca_SQL, which done() publishes as a property of the same name for whoever opened the
 * window through the registry. An empty statement means that no criterion was given.
 */
#include "client/dispatch/UfrmProcura_PR_Ordem_Separacao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

TfrmProcura_PR_Ordem_Separacao::TfrmProcura_PR_Ordem_Separacao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_PR_Ordem_Separacao"));
    setWindowTitle(QStringLiteral("Procura de Ordens de Separação"));
    Abrir_Tabela(cdsPR_Status_Ordem_Separacao, QStringLiteral("SPR"), QStringLiteral("dspPR_Status_Ordem_Separacao"),
                 QStringLiteral("Select * From PR_Status_Ordem_Separacao"));
    vx::FormBuilder form(this);
    edtID_Ordem_Separacao = form.field<QSpinBox>(QStringLiteral("O.S."), QStringLiteral("edtID_Ordem_Separacao"));
    // A QSpinBox defaults to 0..99 and would clamp a real order number. The minimum, 0, doubles as
    // "not informed" in btnFiltrarClick.
    edtID_Ordem_Separacao->setRange(0, 999999999);
    edtID_Ordem_Separacao->setButtonSymbols(QAbstractSpinBox::NoButtons);

    auto pedido = form.row();
    edtPedido_Venda = pedido.field<QLineEdit>(QStringLiteral("Pedido de Venda"), QStringLiteral("edtPedido_Venda"));
    // Read-only because the filter uses Proc_ID_Pedido_Venda; typed text would never reach the
    // Select.
    edtPedido_Venda->setReadOnly(true);
    btnProcura_Terceiro = pedido.button(QStringLiteral("btnProcura_Terceiro"), QStringLiteral("..."), [this] { btnProcura_TerceiroClick(); });
    btnProcura_Terceiro->setAccessibleName(QStringLiteral("Procurar Pedido de Venda"));
    pedido.stretch();

    dblkpID_Status_Ordem_Separacao =
        form.field(QStringLiteral("Status"), QStringLiteral("dblkpID_Status_Ordem_Separacao"), new vx::DBLookupComboBox);
    dblkpID_Status_Ordem_Separacao->setListSource(&cdsPR_Status_Ordem_Separacao);
    dblkpID_Status_Ordem_Separacao->setLookupField(QStringLiteral("ID_Status_Ordem_Separacao"));
    dblkpID_Status_Ordem_Separacao->setLookupDisplay(QStringLiteral("Descr_Status_Ordem_Separacao"));

    // Builds one lot row and hands the new widgets back through the pointer references. The object
    // names derive from nome: "Lote_Pai" gives edtLote_Pai and edtDescricao_Lote_Pai.
    const auto lote = [&](const QString &titulo, const QString &nome, QLineEdit *&numero, QLineEdit *&descricao, bool pai) {
        auto linha = form.row();
        numero = linha.field<QLineEdit>(titulo, QStringLiteral("edt") + nome);
        numero->setMaximumWidth(100);
        descricao = linha.field<QLineEdit>(QStringLiteral("Descrição"), QStringLiteral("edtDescricao_") + nome);
        descricao->setReadOnly(true);
        descricao->setAccessibleName(QStringLiteral("Descrição do ") + titulo);
        descricao->setMinimumWidth(280);
        // The handler outlives this constructor, so pai is captured by value; a reference to the
        // lambda's parameter would dangle by the time the user leaves the box.
        vx::onExit(numero, [this, pai] { edtLoteExit(pai); });
    };
    lote(QStringLiteral("Lote Pai"), QStringLiteral("Lote_Pai"), edtLote_Pai, edtDescricao_Lote_Pai, true);
    lote(QStringLiteral("Lote Gerado"), QStringLiteral("Lote_Filho"), edtLote_Filho, edtDescricao_Lote_Filho, false);

    const auto responsavel = [&](const QString &titulo, const QString &nome, QLineEdit *&caixa, QPushButton *&botao, bool inclusao) {
        auto linha = form.row();
        caixa = linha.field<QLineEdit>(titulo, QStringLiteral("edt") + nome);
        caixa->setReadOnly(true);
        caixa->setMinimumWidth(240);
        botao = linha.button(QStringLiteral("btnProcura_ID_") + nome, QStringLiteral("..."),
                             [this, inclusao] { btnProcura_ResponsavelClick(inclusao); });
        botao->setAccessibleName(QStringLiteral("Procurar ") + titulo);
        linha.stretch();
    };
    responsavel(QStringLiteral("Resp. Inclusão"), QStringLiteral("Resp_Inclusao"), edtResp_Inclusao, btnProcura_ID_Resp_Inclusao, true);
    responsavel(QStringLiteral("Resp. Conclusão"), QStringLiteral("Resp_Conclusao"), edtResp_Conclusao, btnProcura_ID_Resp_Conclusao, false);

    // Builds one period as a titled group with two date boxes. Both are captioned only "Inicial"
    // and "até", so the accessible names add the title to tell the two periods apart.
    const auto periodo = [&](const QString &titulo, const QString &nome, vx::DBDateEdit *&inicial, vx::DBDateEdit *&final) {
        auto linha = form.group(QStringLiteral("gb") + nome, titulo).row();
        inicial = linha.field(QStringLiteral("Inicial"), QStringLiteral("dtp") + nome + QStringLiteral("_Inicial"), new vx::DBDateEdit);
        final = linha.field(QStringLiteral("até"), QStringLiteral("dtp") + nome + QStringLiteral("_Final"), new vx::DBDateEdit);
        inicial->setAccessibleName(titulo + QStringLiteral(" Inicial"));
        final->setAccessibleName(titulo + QStringLiteral(" Final"));
    };
    periodo(QStringLiteral("Inclusão"), QStringLiteral("Inclusao"), dtpInclusao_Inicial, dtpInclusao_Final);
    periodo(QStringLiteral("Conclusão"), QStringLiteral("Conclusao"), dtpConclusao_Inicial, dtpConclusao_Final);
    btnFiltrar = form.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
}

void TfrmProcura_PR_Ordem_Separacao::btnProcura_TerceiroClick()
{
    int escolhido = 0;
    // The first callback sets the search window's inputs and the second copies its result into the
    // local escolhido, which is tested right after open() returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Pedido_Venda"), this,
        [](QWidget &w) {
            w.setProperty("Flag_Grid", true);
            w.setProperty("Flag_Select_Todos_Campos_Pedidos", false);
        },
        [&](QWidget &w) { escolhido = w.property("ID_Pedido_Retorno").toInt(); });
    // Zero means nothing was chosen; the order picked earlier, if there is one, stays in force.
    if (escolhido == 0)
        return;
    Proc_ID_Pedido_Venda = escolhido;
    edtPedido_Venda->setText(QString::number(escolhido));
}

// One handler serves both users; Inclusao selects the title, the member that keeps the ID and the
// box that shows the description. The ID is what filters, the box is display only.
void TfrmProcura_PR_Ordem_Separacao::btnProcura_ResponsavelClick(bool Inclusao)
{
    const int escolhido = Procurar_Responsavel(this, 4,
                                               Inclusao ? QStringLiteral("Procura de Responsável pela Inclusão")
                                                        : QStringLiteral("Procura de Responsável pela Conclusão"))
                              .ID;
    if (escolhido <= 0)
        return;
    (Inclusao ? Proc_ID_Resp_Inclusao : Proc_ID_Resp_Conclusao) = escolhido;
    Carregar_Descricao_Entidade(escolhido, Inclusao ? edtResp_Inclusao : edtResp_Conclusao);
}

// Validates the parent or the generated lot when its box loses focus, and sets the series and
// number that btnFiltrarClick uses. They are reset first, so emptying the box removes the
// criterion.
void TfrmProcura_PR_Ordem_Separacao::edtLoteExit(bool Pai)
{
    QLineEdit *caixa = Pai ? edtLote_Pai : edtLote_Filho;
    QString &serie = Pai ? Serie_Lote_Pai : Serie_Lote_Filho;
    qint64 &numero = Pai ? ID_Lote_Pai : ID_Lote_Filho;
    (Pai ? edtDescricao_Lote_Pai : edtDescricao_Lote_Filho)->clear();
    serie.clear();
    numero = 0;
    QString lote = caixa->text().trimmed();
    if (lote.isEmpty())
        return;
    if (!Validar_Numero_de_Lote(lote, numero, serie)) {
        // A failed validation may have left part of a result in the references, so both are
        // cleared again and the rejected text cannot filter.
        serie.clear();
        numero = 0;
        vx::information(QStringLiteral("Lote Inválido!"));
        caixa->setFocus();
        return;
    }
    caixa->setText(lote);
    const QString descricao = Select_Generico_Valor_SPR(QStringLiteral("Select Descricao_Lote  From CE_Lote  Where ID_Empresa = %1"
                                                                       "    and Serie_Lote = %2    and ID_Lote = %3")
                                                            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie),
                                                                 vx::sqlNumber(numero)))
                                  .trimmed();
    (Pai ? edtDescricao_Lote_Pai : edtDescricao_Lote_Filho)->setText(descricao);
    // Only a message: the series and number stay set, so a well-formed lot without a description
    // still takes part in the filter.
    if (descricao.isEmpty())
        vx::information(QStringLiteral("Lote inexistente!"));
}

void TfrmProcura_PR_Ordem_Separacao::btnFiltrarClick()
{
    const int numero = edtID_Ordem_Separacao->value();
    // A lot counts only with both a series and a positive number. The clauses below repeat this
    // test, so the "no criterion" check and the Select agree.
    const bool semLotes = (Serie_Lote_Pai.isEmpty() || ID_Lote_Pai <= 0) && (Serie_Lote_Filho.isEmpty() || ID_Lote_Filho <= 0);
    // Each criterion appears both here and in a clause below. A new one needs both places, or
    // using it alone would be taken for an empty search.
    if (numero == 0 && dtpInclusao_Inicial->isEmpty() && dtpInclusao_Final->isEmpty() && dtpConclusao_Inicial->isEmpty()
        && dtpConclusao_Final->isEmpty() && Proc_ID_Pedido_Venda == 0 && Proc_ID_Resp_Inclusao == 0 && Proc_ID_Resp_Conclusao == 0
        && dblkpID_Status_Ordem_Separacao->isEmptyValue() && semLotes) {
        vx::information(QStringLiteral("Não foi informado nenhum Critério de Seleção. Todos registros serão exibidos."));
        Sentenca_SQL.clear();
        accept();
        return;
    }
    // The company condition is always present, so each later clause can simply start with " and".
    QString s = QStringLiteral("Select A.* From PR_Ordem_Separacao A Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    // Adds an equality only for a non-zero value: order 1523 gives " and A.ID_Ordem_Separacao =
    // 1523", while 0 adds nothing.
    const auto igual = [&](const char *campo, qint64 valor) {
        if (valor != 0)
            s += QStringLiteral(" and A.%1 = %2").arg(QLatin1String(campo), vx::sqlNumber(valor));
    };
    igual("ID_Ordem_Separacao", numero);
    igual("ID_Pedido_Venda", Proc_ID_Pedido_Venda);
    igual("ID_Resp_Inclusao", Proc_ID_Resp_Inclusao);
    igual("ID_Resp_Conclusao", Proc_ID_Resp_Conclusao);
    if (!dblkpID_Status_Ordem_Separacao->isEmptyValue())
        s += QStringLiteral(" and A.ID_Status_Ordem_Separacao = ") + vx::sqlNumber(dblkpID_Status_Ordem_Separacao->keyValue().toInt());
    // Either end of a period may be left empty. The final date carries 23:59:59 so that rows
    // stamped during that day are included: 31 March 2024 becomes <= '20240331 23:59:59', where
    // the bare date would stop at midnight.
    const auto data = [&](const char *campo, const vx::DBDateEdit *caixa, const char *operador, bool final) {
        if (caixa->isEmpty())
            return;
        s += QStringLiteral(" and A.%1 %2 '%3%4'")
                 .arg(QLatin1String(campo), QLatin1String(operador), caixa->date().toString(QStringLiteral("yyyyMMdd")),
                      final ? QStringLiteral(" 23:59:59") : QString());
    };
    data("Data_Inclusao_OS", dtpInclusao_Inicial, ">=", false);
    data("Data_Inclusao_OS", dtpInclusao_Final, "<=", true);
    data("Data_Conclusao_OS", dtpConclusao_Inicial, ">=", false);
    data("Data_Conclusao_OS", dtpConclusao_Final, "<=", true);
    // Exists keeps one row per order even when several items hold the lot; a join would repeat the
    // order.
    if (!Serie_Lote_Pai.isEmpty() && ID_Lote_Pai > 0)
        s += QStringLiteral(" and Exists (Select 1 From PR_Ordem_Separacao_Item I Where I.ID_Ordem_Separacao = A.ID_Ordem_Separacao"
                            " and I.Serie_Lote = %1 and I.ID_Lote = %2)")
                 .arg(vx::sqlText(Serie_Lote_Pai), vx::sqlNumber(ID_Lote_Pai));
    // A separate subquery from the parent lot's, so with both lots given an order qualifies even
    // if one item matches the first and another item the second.
    if (!Serie_Lote_Filho.isEmpty() && ID_Lote_Filho > 0)
        s += QStringLiteral(" and Exists (Select 1 From PR_Ordem_Separacao_Item I Where I.ID_Ordem_Separacao = A.ID_Ordem_Separacao"
                            " and I.Serie_Lote_Filho = %1 and I.ID_Lote_Filho = %2)")
                 .arg(vx::sqlText(Serie_Lote_Filho), vx::sqlNumber(ID_Lote_Filho));
    Sentenca_SQL = s + QStringLiteral(" Order By A.ID_Ordem_Separacao");
    accept();
}

// Both accept() and reject() end here. The property is set before the base call closes the dialog,
// so it is ready when the opener reads it; after a cancel without filtering it carries an empty
// statement.
void TfrmProcura_PR_Ordem_Separacao::done(int result)
{
    setProperty("Sentenca_SQL", Sentenca_SQL);
    QDialog::done(result);
}

// Must run before the window is opened by name, since the registry finds it by this exact string.
void registerWindows_UfrmProcura_PR_Ordem_Separacao()
{
    vx::registerWindow<TfrmProcura_PR_Ordem_Separacao>(QStringLiteral("TfrmProcura_PR_Ordem_Separacao"));
}
