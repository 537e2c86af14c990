// Every register of the registry (a TfrmPadraoCadastro descendant) opened on the demo database
// as the demo user, and every row of its main dataset changed as a user who changes nothing
// would: "Alterar", then the confirm. Each must save without a message and leave no change
// log: a demo row that a register refuses as it stands (a required field it lacks, a rule it
// breaks) is a row a user cannot correct either.

#include "client/shell/UfrmCadastroPadrao.h"
#include "client/shell/UfrmMain.h"

#include "platform/connection/Wire.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CallerFault.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace vx::test;

namespace {

// Registers this check does not open, and why.
const QHash<QString, QString> &cadastrosPulados()
{
    static const QHash<QString, QString> pulados{
        // Windows of one parent record: their rows are the caller's (an order's items, a
        // register's detail) and they list nothing without it.
        {QStringLiteral("TfrmCO_Contrato_Item"), QStringLiteral("the items of the purchase contract its caller gives")},
        {QStringLiteral("TfrmCO_Contrato_Item_Recebimento"), QStringLiteral("the receipts of the purchase contract its caller gives")},
        {QStringLiteral("TfrmCO_Cotacao_Item"), QStringLiteral("the items of the quotation its caller gives")},
        {QStringLiteral("TfrmCO_Cotacao_Item_Terceiro"), QStringLiteral("the suppliers of the quotation item its caller gives")},
        {QStringLiteral("TfrmCO_Pedido_Item"), QStringLiteral("the items of the purchase order its caller gives")},
        {QStringLiteral("TfrmCO_Recebimento_Item"), QStringLiteral("the product lines of the goods receipt its caller gives")},
        {QStringLiteral("TfrmCO_Recebimento_Item_Compr"), QStringLiteral("the lengths of the receipt line its caller gives")},
        {QStringLiteral("TfrmCO_Recebimento_Item_Servico"), QStringLiteral("the service lines of the goods receipt its caller gives")},
        {QStringLiteral("TfrmCO_Recebimento_Item_NF_Simbolica"), QStringLiteral("the symbolic invoices of the receipt line its caller gives")},
        {QStringLiteral("TfrmCO_Requisicao_Item"), QStringLiteral("the items of the requisition its caller gives")},
        {QStringLiteral("TfrmCT_Lancamento_Manual_Item"), QStringLiteral("the debit or credit lines of the manual entry its caller gives")},
        {QStringLiteral("TfrmCU_Mensal_Centro_Custo"), QStringLiteral("the cost centres of the month its caller gives")},
        {QStringLiteral("TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item"), QStringLiteral("the operations of the month its caller gives")},
        {QStringLiteral("TfrmFA_Carregamento_Item"), QStringLiteral("the items of the loading its caller gives")},
        {QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete"), QStringLiteral("the links of the freight bill its caller gives")},
        {QStringLiteral("TfrmFA_Nota_Fiscal_Dados_Importacao"), QStringLiteral("the import data of the invoice item its caller gives")},
        {QStringLiteral("TfrmFA_Nota_Fiscal_Item"), QStringLiteral("the items of the invoice its caller gives")},
        {QStringLiteral("TfrmFA_Nota_Fiscal_Item_Comprimento"), QStringLiteral("the lengths of the invoice item its caller gives")},
        {QStringLiteral("TfrmFA_Nota_Fiscal_Retorno"), QStringLiteral("the returned goods of the invoice its caller gives")},
        {QStringLiteral("TfrmFA_Solicitacao_NF_Item"), QStringLiteral("the items of the invoice request its caller gives")},
        {QStringLiteral("TfrmFI_Banco_Layout_Item"), QStringLiteral("the item of the bank layout, kind and start its caller gives")},
        {QStringLiteral("TfrmFI_Solicitacao_Verba_Item"), QStringLiteral("the items of the funding request its caller gives")},
        {QStringLiteral("TfrmPG_Condicao_Pagamento_Item"), QStringLiteral("the instalments of the payment condition its caller gives")},
        {QStringLiteral("TfrmPG_Terceiro_Analise_Credito"), QStringLiteral("the credit analyses of the third party its caller gives")},
        {QStringLiteral("TfrmPG_Terceiro_Cobranca"), QStringLiteral("the billing address of the third party its caller gives")},
        {QStringLiteral("TfrmPG_Terceiro_Credito_InfComercial"), QStringLiteral("the references of the third party its caller gives")},
        {QStringLiteral("TfrmPG_Terceiro_Entrega"), QStringLiteral("the delivery address of the third party its caller gives")},
        {QStringLiteral("TfrmPG_Terceiro_Historico_Financeiro"), QStringLiteral("the history of the third party its caller gives")},
        {QStringLiteral("TfrmPG_Terceiro_Representante_Comissao"), QStringLiteral("the commissions of the third party its caller gives")},
        {QStringLiteral("TfrmPG_Transportadora_Valor_Frete"), QStringLiteral("the freight table of the carrier its caller gives")},
        {QStringLiteral("TfrmPG_Transportadora_Valor_Frete_Terceiro"), QStringLiteral("the freight of the carrier and supplier its caller gives")},
        {QStringLiteral("TfrmPR_Ordem_Producao_Proc_Item"), QStringLiteral("the items of the production process its caller gives")},
        {QStringLiteral("TfrmPR_Ordem_Producao_Proc_Item_Destino"), QStringLiteral("the destinations of the process item its caller gives")},
        {QStringLiteral("TfrmPR_Ordem_Producao_Processo"), QStringLiteral("the processes of the production order its caller gives")},
        {QStringLiteral("TfrmPR_Ordem_Producao_RecItem_Compr"), QStringLiteral("the lengths of the receipt item its caller gives")},
        {QStringLiteral("TfrmPR_Ordem_Separacao_Item"), QStringLiteral("the items of the separation order its caller gives")},
        {QStringLiteral("TfrmPR_Recurso_Calendario"), QStringLiteral("the calendar of the resource its caller gives")},
        {QStringLiteral("TfrmPR_Recurso_Espessura"), QStringLiteral("the thicknesses of the resource its caller gives")},
        {QStringLiteral("TfrmPR_Recurso_Tipo_Produto"), QStringLiteral("the product types of the resource its caller gives")},
        {QStringLiteral("TfrmPT_Entrada_Saida_Item"), QStringLiteral("the invoices of the gate entry its caller gives")},
        {QStringLiteral("TfrmVD_Pedido_Venda_Item"), QStringLiteral("the items of the sales order its caller gives")},
        {QStringLiteral("TfrmVD_Pedido_Venda_Item_Reserva"), QStringLiteral("the reservations of the delivery its caller gives")},
        {QStringLiteral("TfrmCE_Lote_Comprimento"), QStringLiteral("the lengths of the lot its caller gives")},
        {QStringLiteral("TfrmLF_Apuracao_Item"), QStringLiteral("the items of the tax assessment and item type its caller gives")},
        {QStringLiteral("TfrmLF_CIAP_Movimento"), QStringLiteral("the CIAP movements of the month its caller gives")},
        {QStringLiteral("TfrmLF_CIAP_Movimento_Item"), QStringLiteral("the documents of the CIAP movement its caller gives")},
        {QStringLiteral("TfrmLF_CIAP_Outros_Creditos"), QStringLiteral("the other credits of the CIAP movement its caller gives")},
        {QStringLiteral("TfrmVD_Cotacao_Sem_Lucratividade"), QStringLiteral("the quotations of the contact its caller gives")},
        // Lists on the base window that change nothing: "Alterar" is never offered.
        {QStringLiteral("TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega"), QStringLiteral("a list of deliveries without a date, read only")},
        {QStringLiteral("TfrmPR_Sucatas"), QStringLiteral("a list of scrap lots to pick, read only")},
        {QStringLiteral("TfrmCA_Entidade_Equipamento_Log"), QStringLiteral("the workstations' event log, written by the server only")},
        {QStringLiteral("TfrmPR_Pedidos_por_Lote_Reservado"), QStringLiteral("the orders of the lot its caller gives, read only")},
        {QStringLiteral("TfrmPR_Seleciona_Sucata"), QStringLiteral("a picker of the scrap of the process its caller gives")},
        {QStringLiteral("TfrmFA_Saidas_por_Transportadora"), QStringLiteral("a report that lists nothing until a carrier or period is chosen")},
        {QStringLiteral("TfrmFA_Posicao_de_Entrega"), QStringLiteral("a delivery report: the base window's editing buttons are hidden")},
        {QStringLiteral("TfrmRecebimentos_Divergentes"), QStringLiteral("a list of the divergent receipts, decided in their own window")},
        {QStringLiteral("TfrmNF_em_Transito_Entrada"), QStringLiteral("a list of the lots in transit, read only: only its print acts")},
        {QStringLiteral("TfrmPR_Prod_Ajuste_Turno"), QStringLiteral("the events of the resource and shift the user picks in it")},
        {QStringLiteral("TfrmCQ_Certificado"), QStringLiteral("the certificates of the lot its caller gives")},
        {QStringLiteral("TfrmCE_Rastreamento_Qualidade"), QStringLiteral("the kept versions of the lot its caller gives, read only")},
        {QStringLiteral("TfrmPT_Controle_Portao"), QStringLiteral("lists only the records made while it is open")},
        {QStringLiteral("TfrmEDI_Aviso_Embarque"), QStringLiteral("a read-only list of stored ship notices, empty until filtered")},
        {QStringLiteral("TfrmEDI_Programacao"), QStringLiteral("a read-only list of stored schedules, empty until filtered")},
        {QStringLiteral("TfrmEDI_Programacao_Diaria"), QStringLiteral("a read-only list of stored daily schedules, empty until filtered")},
        {QStringLiteral("TfrmFI_Titulo"), QStringLiteral("lists the titles its search chooses, and a confirmed alteration asks its reason and "
                                                  "goes to the server as a command (client/finance/tests)")},
        {QStringLiteral("TfrmCT_Lancamento"), QStringLiteral("the accounting entries, written by the server only: every change is refused")},
        {QStringLiteral("TfrmIT_Solicitacao"), QStringLiteral("a confirm asks \"Confirma os dados informados?\" before it saves, and a new "
                                                       "request offers its mail (client/assets/tests)")},
    };
    return pulados;
}

// A row a register refuses to change by its status, with the window's own text: the refusal is
// its rule, not a fault of the row.
struct Recusa_por_Status {
    const char *janela;
    const char *texto;
};
const Recusa_por_Status kRecusas_por_Status[] = {
    {"TfrmCE_Lote_Reserva", "Não é permitida a alteração de Reservas Desativadas"},
    {"TfrmCO_Contrato", "Impossível Realizar esta Operação! Contrato em Status que Impossibilita Alteração!"},
    {"TfrmCO_Pedido", "Pedido não pode ser alterado!"},
    {"TfrmFA_Inutilizacao_NFe", "Status Atual não permite alteração"},
    {"TfrmFA_Nota_Fiscal", "Nota Fiscal Aguardando Autorização da Sefaz, alterações não permitidas!"},
    {"TfrmFA_Nota_Fiscal_Carta_Correcao", "Status da Carta de Correção não permite Alteração"},
    {"TfrmFA_Solicitacao_NF", "Essa solicitação não pode ser alterada."},
    {"TfrmPR_Expedicao", "Expedição em status que impede alteração!"},
    {"TfrmPR_Ordem_Producao", "Impossível efetuar esta operação! Existem processos cadastrados!"},
    {"TfrmVD_Contato", "Status que Impede Alteração!!!"},
    {"TfrmVD_Ficha_Tec_Cliente_Produto", "Ficha Técnica em Status que Impede sua Alteração!"},
    {"TfrmVD_Pedido_Venda", "Pedido de Venda em status que impede alteração!"},
    {"TfrmAF_Ativo_Fixo", "Impossível alterar este Ativo. Ativo já baixado!!!"},
    {"TfrmFI_Conta", "Não é permitida a alteração de contas pertencentes ao Grupo Carteira!"},
    // A request the demo user signs but did not include: only its author alters it.
    {"TfrmFI_Solicitacao_Verba", "Apenas o Usuário Responsável pela Inclusão da Solicitação de Verba pode Altera-la !"},
    // A remittance batch's header is fixed once it holds titles.
    {"TfrmFI_Bordero", "Não é permitida a alteração do borderô quando o mesmo possuir títulos cadastrados!"},
    // So is a loose-instruction batch's.
    {"TfrmFI_Bordero_Instrucao_Avulsa", "Não é permitida a alteração do borderô quando o mesmo possuir títulos cadastrados!"},
};

// A row a register refuses to save by its own rule, with its text: the system makes those rows.
const Recusa_por_Status kRecusas_na_Confirmacao[] = {
    // The company's own scrap products are made by the production processes only.
    {"TfrmCE_Produto", "Não é permitida a inclusão/alteração de produtos pertencentes a este Grupo e Sub-Grupo!"},
};

// Demo rows kept as they are, whatever the register says, and why.
struct Linha_Mantida {
    const char *janela;
    const char *chave; // the row's first fields, as the failure names them
    const char *motivo;
};
const Linha_Mantida kLinhas_Mantidas[] = {
    {"TfrmCE_Produto", "ID_Produto=9707",
     "the product without fiscal classification the sales item's product search refuses (the demo shows that refusal)"},
    {"TfrmVD_Cotacao", "ID_Cotacao_Venda=12101",
     "a quotation of a material described in words, kept by the quotation window without profitability"},
};

bool linhaMantida(const QString &janela, const QString &chave)
{
    for (const Linha_Mantida &l : kLinhas_Mantidas)
        if (janela == QLatin1String(l.janela) && chave.startsWith(QLatin1String(l.chave) + QLatin1Char(',')))
            return true;
    return false;
}

// The register's own refusal of the row, one of the list's: its one message is the text.
template <std::size_t N>
bool recusaEm(const Recusa_por_Status (&recusas)[N], const QString &janela, const QStringList &mensagens)
{
    if (mensagens.size() != 1)
        return false;
    for (const Recusa_por_Status &r : recusas)
        if (janela == QLatin1String(r.janela) && mensagens.first() == QString::fromUtf8(r.texto))
            return true;
    return false;
}

// The criteria a user gives the filter a register opens with, to list its rows: the third
// parties of the country, the lots with a balance, the products of one type (the n-th of the
// groups' types: the register is opened once per type). False when there is no n-th choice.
bool Dar_Criterios(QWidget &filtro, int n)
{
    const QString nome = filtro.objectName();
    if (nome == QLatin1String("frmProcura_Terceiro")) {
        chooseInCombo(find<QComboBox>(&filtro, "dblkpPais"), QStringLiteral("Brasil"));
        return n == 0;
    }
    if (nome == QLatin1String("frmLF_Mercadoria_Procura")) {
        // The book's entries, then its exits, of the demo's month.
        if (n > 1)
            return false;
        chooseInCombo(find<QComboBox>(&filtro, "cbTipo_de_Documento"), n == 0 ? QStringLiteral("Entrada") : QStringLiteral("Saída"));
        find<vx::DBDateEdit>(&filtro, "edtData_Entrada_ou_Saida_Inicial")->setDate(QDate(2026, 11, 1));
        find<vx::DBDateEdit>(&filtro, "edtData_Entrada_ou_Saida_Final")->setDate(QDate(2026, 11, 30));
        return true;
    }
    if (nome == QLatin1String("frmLF_Apuracao_Procura")) {
        // The assessments of the demo's year.
        chooseInCombo(find<QComboBox>(&filtro, "dblkpAno"), QStringLiteral("2026"));
        return n == 0;
    }
    if (nome == QLatin1String("frmProcura_CE_Lote")) {
        auto *saldo = find<QAbstractButton>(&filtro, "cbApenas_com_Saldo_Positivo");
        if (!saldo->isChecked())
            QTest::mouseClick(saldo, Qt::LeftButton);
        return n == 0;
    }
    if (nome == QLatin1String("frmProcura_PR_Ordem_Expedicao")) {
        // The expedition orders of each status.
        auto *status = find<QComboBox>(&filtro, "dblkpPR_Status_Expedicao");
        if (n >= status->count())
            return false;
        status->setCurrentIndex(n);
        emit status->activated(n);
        return true;
    }
    if (nome == QLatin1String("frmCE_Procura_Produto")) {
        auto *grupos = find<QComboBox>(&filtro, "dblkpGrupo_Produto");
        auto *tipos = find<QComboBox>(&filtro, "dblkpTipo_Produto");
        int k = 0;
        for (int g = 0; g < grupos->count(); ++g) {
            grupos->setCurrentIndex(g);
            emit grupos->activated(g);
            QApplication::processEvents();
            // The non-productive materials are listed without a type.
            const int escolhas = tipos->isVisible() ? tipos->count() : 1;
            for (int t = 0; t < escolhas; ++t, ++k)
                if (k == n) {
                    if (tipos->isVisible()) {
                        tipos->setCurrentIndex(t);
                        emit tipos->activated(t);
                    }
                    return true;
                }
        }
        return false;
    }
    return n == 0;
}

// What the windows show while the check runs: every message (answered as its default button
// is, no), every modal window (a filter the register opens with is run unfilled, any other is
// closed unseen) and every caller fault.
class Registro final : public vx::DialogBackend {
public:
    Registro()
    {
        mensagens_ = vx::setDialogBackend(this);
        modais_ = vx::setModalHook([this](QWidget &w) { return modal(w); });
        faltas_ = vx::setCallerFaultHook([this](const QString &texto, const QString &detalhe) {
            vistos << QStringLiteral("caller fault: ") + texto + QStringLiteral(" (") + detalhe + QLatin1Char(')');
        });
    }
    ~Registro() override
    {
        vx::setCallerFaultHook(std::move(faltas_));
        vx::setModalHook(std::move(modais_));
        vx::setDialogBackend(mensagens_);
    }
    Registro(const Registro &) = delete;
    Registro &operator=(const Registro &) = delete;

    vx::Answer message(const vx::MessageRequest &request) override
    {
        mensagens << vx::displayText(request.text);
        return vx::Answer::No;
    }
    std::optional<QString> input(const vx::InputRequest &request) override
    {
        mensagens << vx::displayText(request.prompt);
        return std::nullopt;
    }

    void limpar()
    {
        mensagens.clear();
        vistos.clear();
    }
    QStringList tudo() const
    {
        QStringList t;
        for (const QString &m : mensagens)
            t << QLatin1Char('"') + m + QLatin1Char('"');
        return t + vistos;
    }

    bool Abrindo = false;
    int Variante = 0;           // the criteria of the opening filter (Dar_Criterios)
    bool Filtro_Aberto = false; // a filter ran while the register opened
    bool Sem_Variante = false;  // it has no criteria of that number
    QStringList mensagens; // the messages' texts
    QStringList vistos;    // modal windows and caller faults

private:
    int modal(QWidget &w)
    {
        auto *filtrar = w.findChild<QAbstractButton *>(QStringLiteral("btnFiltrar"));
        if (Abrindo && filtrar) {
            // The filter a register asks for as it opens: the user lists everything.
            Filtro_Aberto = true;
            w.show();
            QApplication::processEvents();
            bool ha = false;
            vx::guarded([&] { ha = Dar_Criterios(w, Variante); });
            if (!ha) {
                Sem_Variante = true;
                w.hide();
                return int(QDialog::Rejected);
            }
            QTest::mouseClick(filtrar, Qt::LeftButton);
            if (w.isVisible())
                w.hide();
            return qobject_cast<QDialog *>(&w) ? qobject_cast<QDialog *>(&w)->result() : 0;
        }
        vistos << QStringLiteral("modal window %1").arg(className(w));
        return int(QDialog::Rejected);
    }

    vx::DialogBackend *mensagens_ = nullptr;
    vx::ModalHook modais_;
    vx::CallerFaultHook faltas_;
};

// What a filter says when nothing was chosen, before it lists everything.
const QString kTodos_Serao_Exibidos = QStringLiteral("Não foi informado nenhum Critério de Seleção. Todos registros serão exibidos.");

bool clicavel(const QToolButton *b)
{
    return b->isVisible() && b->isEnabled();
}

// The failures of one register, one line each.
QStringList Alterar_Cada_Linha(const QString &nome, TfrmPadraoCadastro &cadastro, Registro &registro, int &linhas_verificadas)
{
    QStringList falhas;
    vx::ClientDataSet *ds = cadastro.Ds_padrao.dataSet();
    if (!ds || !ds->active())
        return {nome + QStringLiteral(": its main dataset is not open")};
    if (ds->isEmpty())
        return {};
    ++linhas_verificadas;
    const QString base = nome.section(QLatin1Char(' '), 0, 0);
    const int linhas = ds->recordCount();
    for (int i = 1; i <= linhas; ++i) {
        registro.limpar();
        vx::guarded([&] { ds->setRecNo(i); });
        // The row named by its first fields, the keys of most registers.
        QStringList chave;
        for (int f = 0; f < std::min(3, ds->fieldCount()); ++f)
            chave << ds->field(f)->fieldName() + QLatin1Char('=') + ds->field(f)->asString();
        const QString linha = QStringLiteral("%1 row %2 (%3)").arg(nome).arg(i).arg(chave.join(QStringLiteral(", ")));
        if (linhaMantida(base, chave.join(QStringLiteral(", "))))
            continue;
        if (!clicavel(cadastro.btnAlterar)) {
            falhas << linha + QStringLiteral(": \"Alterar\" cannot be clicked");
            continue;
        }
        QTest::mouseClick(cadastro.btnAlterar, Qt::LeftButton);
        if (!clicavel(cadastro.btnconfirmar)) {
            if (!recusaEm(kRecusas_por_Status, base, registro.mensagens) || !registro.vistos.isEmpty())
                falhas << linha + QStringLiteral(": \"Alterar\" refused: ") + registro.tudo().join(QStringLiteral(", "));
            continue;
        }
        QTest::mouseClick(cadastro.btnconfirmar, Qt::LeftButton);
        const bool salvo = cadastro.Atualizacao_OK && !clicavel(cadastro.btnconfirmar) && ds->changeCount() == 0;
        if (!salvo && registro.vistos.isEmpty() && recusaEm(kRecusas_na_Confirmacao, base, registro.mensagens)) {
            QTest::mouseClick(cadastro.btnCancelar, Qt::LeftButton);
        } else if (!salvo || !registro.mensagens.isEmpty() || !registro.vistos.isEmpty()) {
            // Every required field the row leaves empty, not only the first one the message names.
            QStringList vazios;
            for (int f = 0; f < ds->fieldCount(); ++f)
                if (const vx::Field *campo = ds->field(f); campo->required() && campo->asString().trimmed().isEmpty())
                    vazios << campo->fieldName();
            falhas << linha + QStringLiteral(": the confirm %1: %2%3")
                                  .arg(salvo ? QStringLiteral("saved") : QStringLiteral("did not save"),
                                       registro.tudo().join(QStringLiteral(", ")),
                                       vazios.isEmpty() ? QString() : QStringLiteral(" (required and empty: %1)").arg(vazios.join(QStringLiteral(", "))));
            if (clicavel(cadastro.btnCancelar))
                QTest::mouseClick(cadastro.btnCancelar, Qt::LeftButton);
        }
        // A register that reads its list again after a save keeps the rows in their order.
        if (ds->recordCount() != linhas) {
            falhas << nome + QStringLiteral(": has %1 rows after a save, %2 before").arg(ds->recordCount()).arg(linhas);
            break;
        }
    }
    return falhas;
}

// The registers among the n-th registered windows, from the first-th.
QStringList Verificar_Cadastros(int primeira, int passo, int &verificados)
{
    ClientSession session;
    session.loadDemo();
    Registro registro;
    // The server's refusal of an apply is named with the window's message.
    session.server.core().onApply = [&registro, anterior = session.server.core().onApply](const vx::ApplyRequest &pedido,
                                                                                          const vx::ApplyResult &resultado) {
        if (anterior)
            anterior(pedido, resultado);
        for (const vx::ApplyError &erro : resultado.errors) {
            QStringList mudou;
            if (erro.index >= 0 && std::size_t(erro.index) < pedido.delta.size())
                for (const auto &[coluna, valor] : pedido.delta[std::size_t(erro.index)].values)
                    mudou << coluna + QLatin1Char('=') + valor.toString();
            registro.vistos << QStringLiteral("the server: %1 (it sent %2)").arg(erro.message, mudou.join(QStringLiteral(", ")));
        }
    };
    QStringList falhas;
    const QStringList nomes = vx::WindowRegistry::instance().windowNames();
    for (int n = primeira; n < nomes.size(); n += passo) {
        const QString &nome = nomes[n];
        if (nome == QLatin1String("TfrmMain") || nome == QLatin1String("TfrmLogin") || cadastrosPulados().contains(nome))
            continue;
        int listas_com_linhas = 0;
        bool cadastro_aberto = false;
        for (int variante = 0;; ++variante) {
            std::unique_ptr<QWidget> janela;
            registro.limpar();
            try {
                janela.reset(vx::WindowRegistry::instance().create(nome, &session.main()));
            } catch (const std::exception &e) {
                falhas << nome + QStringLiteral(": does not open: ") + QString::fromUtf8(e.what());
                break;
            }
            auto *cadastro = dynamic_cast<TfrmPadraoCadastro *>(janela.get());
            if (!cadastro)
                break;
            if (variante == 0)
                ++verificados;
            cadastro_aberto = true;
            janela->setAttribute(Qt::WA_DeleteOnClose, false);
            registro.Abrindo = true;
            registro.Variante = variante;
            registro.Filtro_Aberto = registro.Sem_Variante = false;
            vx::guarded([&] { janela->show(); });
            QApplication::processEvents();
            // A register that opens on an empty list is filled by its filter, as the user does.
            vx::ClientDataSet *ds = cadastro->Ds_padrao.dataSet();
            if (!registro.Filtro_Aberto && ds && ds->active() && ds->isEmpty() && clicavel(cadastro->btnFiltrar))
                QTest::mouseClick(cadastro->btnFiltrar, Qt::LeftButton);
            registro.Abrindo = false;
            if (registro.Sem_Variante || (variante > 0 && !registro.Filtro_Aberto))
                break;
            registro.mensagens.removeAll(kTodos_Serao_Exibidos);
            if (!registro.mensagens.isEmpty() || !registro.vistos.isEmpty()) {
                falhas << nome + QStringLiteral(": opening shows ") + registro.tudo().join(QStringLiteral(", "));
                break;
            }
            const QString rotulo = variante > 0 || registro.Filtro_Aberto ? nome + QStringLiteral(" (filter %1)").arg(variante) : nome;
            falhas << Alterar_Cada_Linha(rotulo, *cadastro, registro, listas_com_linhas);
            janela->hide();
            if (!registro.Filtro_Aberto)
                break;
        }
        if (cadastro_aberto && listas_com_linhas == 0 && falhas.filter(nome + QLatin1Char(':')).isEmpty())
            falhas << nome + QStringLiteral(": lists no demo row");
    }
    return falhas;
}

} // namespace

TEST(Registro_Cadastros, EveryDemoRowOfEveryRegister_SavesUnchanged_Part1)
{
    int verificados = 0;
    const QStringList falhas = Verificar_Cadastros(0, 2, verificados);
    EXPECT_GT(verificados, 60);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

TEST(Registro_Cadastros, EveryDemoRowOfEveryRegister_SavesUnchanged_Part2)
{
    int verificados = 0;
    const QStringList falhas = Verificar_Cadastros(1, 2, verificados);
    EXPECT_GT(verificados, 60);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}
