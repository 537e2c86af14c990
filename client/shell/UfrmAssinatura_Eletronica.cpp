/*
 * Polls the server for thirteen kinds of documents awaiting the current user and shows a button
 * for each kind that has some. The constructor builds the buttons in a panel meant for another
 * window's layout, and each button opens the window class registered for its kind. A refresh sends
 * the polls one after another through a common query helper, stores each answer in a flag and a
 * button, and last derives the tray icon from the flags. The company and user are read from
 * frmMain at the moment of use, so a change takes effect at the next poll or click.
 */
#include "client/shell/UfrmAssinatura_Eletronica.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

namespace {

// Without a main window the ids read as 0, so a poll can still be composed.
int empresaAtual() { return frmMain ? frmMain->Empresa_Atual : 0; }
int entidadeAtual() { return frmMain ? frmMain->Entidade_Atual : 0; }

} // namespace

// The panel and its layout must exist before the first Criar_Botao, which adds to them. The order
// of these calls is the order of the buttons from top to bottom.
TfrmAssinaturaEletronica::TfrmAssinaturaEletronica(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAssinatura_Eletronica"));
    setWindowTitle(QStringLiteral("Assinatura Eletrônica"));

    // Has no parent on purpose: the destructor takes a missing parent as the sign that the panel
    // still belongs to this form.
    painel_ = vx::named(new QWidget, QStringLiteral("pnAssinatura_Eletronica"));
    auto *coluna = new QVBoxLayout(painel_);
    coluna->setContentsMargins(0, 0, 0, 0);

    btnAE_Requis_Compra = Criar_Botao("btnAE_Requis_Compra", QStringLiteral("Requisições de Compra"), "TfrmCO_Requisicao");
    btnAE_Cotac_Compra = Criar_Botao("btnAE_Cotac_Compra", QStringLiteral("Cotações de Compra"), "TfrmCO_Cotacao");
    btnAE_Pedido_Compra = Criar_Botao("btnAE_Pedido_Compra", QStringLiteral("Pedidos de Compra"), "TfrmCO_Pedido");
    btnAE_Pedido_Venda = Criar_Botao("btnAE_Pedido_Venda", QStringLiteral("Pedidos de Venda"), "TfrmVD_Pedido_Venda");
    btnAE_Solic_NF = Criar_Botao("btnAE_Solic_NF", QStringLiteral("Solicitações de Nota Fiscal"), "TfrmFA_Solicitacao_NF");
    btnAE_Contrato_Compra = Criar_Botao("btnAE_Contrato_Compra", QStringLiteral("Contratos de Compra"), "TfrmCO_Contrato");
    btnFI_Solicitacao_Verba =
        Criar_Botao("btnFI_Solicitacao_Verba", QStringLiteral("Solicitação de Verba"), "TfrmFI_Solicitacao_Verba");
    btnFicha_Tecnica_Produto = Criar_Botao("btnFicha_Tecnica_Produto", QStringLiteral("Ficha Técnica de Produto"),
                                           "TfrmVD_Ficha_Tec_Cliente_Produto");
    btnSolicitacoes_Movto_Estoque = Criar_Botao("btnSolicitacoes_Movto_Estoque", QStringLiteral("Solicitações Movto. Estoque"),
                                                "TfrmCE_Solicitacao_Movto_Estoque");
    btnPesagens = Criar_Botao("btnPesagens", QStringLiteral("Processo de Pesagem"), "TfrmPT_Entrada_Saida");
    // The last argument is a step handed to the registry with the window. It reads the user id
    // when it runs, not when the button is created, so a later login is respected.
    btnFA_Carta_de_Correcao = Criar_Botao("btnFA_Carta_de_Correcao", QStringLiteral("Carta de Correção"),
                                          "TfrmFA_Nota_Fiscal_Carta_Correcao", [](QWidget &janela) {
                                              janela.setProperty("ID_Responsavel_Aprovacao_CCe_Selecionado", entidadeAtual());
                                          });
    btnVD_Contato = Criar_Botao("btnVD_Contato", QStringLiteral("Retornar Contato"), "TfrmVD_Contato");
    btnPG_Terceiro_Analise_Credito = Criar_Botao("btnPG_Terceiro_Analise_Credito", QStringLiteral("Análise de Crédito"),
                                                 "TfrmPG_Terceiro", [](QWidget &janela) {
                                                     // The select is composed when the step runs, so it
                                                     // carries the company and user of that moment.
                                                     janela.setProperty("Sentenca_SQL_Atual",
                                                                        Sentenca_SQL_Analise_de_Credito(empresaAtual(), entidadeAtual()));
                                                 });
    // Takes up the spare height below, so the visible buttons stay together at the top.
    coluna->addStretch();

    // RxTrayIcon stays null without a tray, so every later use has to test it.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        RxTrayIcon = vx::named(new QSystemTrayIcon(vx::icon(QStringLiteral("assinatura")), this), QStringLiteral("RxTrayIcon"));
        RxTrayIcon->setToolTip(QStringLiteral("Sistema Vandrelux - Aprovação Pendente"));
    }
}

// painel_ is a QPointer and turns null if the main window has already destroyed the panel, so
// nothing is deleted twice.
TfrmAssinaturaEletronica::~TfrmAssinaturaEletronica()
{
    // Once the main window has taken the panel into its layout, it frees it itself.
    if (painel_ && !painel_->parent())
        delete painel_;
}

// Creates one hidden button and ties it to a window class. The optional step in antes is kept with
// the click handler and passed along at each click; by default it is empty.
QPushButton *TfrmAssinaturaEletronica::Criar_Botao(const char *nome, const QString &legenda, const char *janela,
                                                   std::function<void(QWidget &)> antes)
{
    // The object name doubles as the icon name, so renaming a button also changes which icon is
    // looked up.
    auto *botao = vx::named(new QPushButton(vx::icon(QString::fromLatin1(nome)), legenda, painel_), QString::fromLatin1(nome));
    botao->setStyleSheet(QStringLiteral("QPushButton { color: navy; font-weight: bold; text-align: left; }"));
    // An explicitly hidden child stays hidden when its panel is shown; the button appears only
    // when Mostrar unhides it.
    botao->setHidden(true);
    painel_->layout()->addWidget(botao);
    // The buttons do not refresh the polls: a kind cleared in the window disappears at the
    // next refresh.
    vx::onClick(botao, [this, classe = QString::fromLatin1(janela), antes = std::move(antes)] {
        vx::WindowRegistry::instance().open(classe, Dono_das_Janelas(), antes);
    });
    return botao;
}

// Picks the owner at click time: this form's parent, else the top-level window that now holds the
// panel, else none.
QWidget *TfrmAssinaturaEletronica::Dono_das_Janelas() const
{
    if (parentWidget())
        return parentWidget();
    if (painel_)
        return painel_->window();
    return nullptr;
}

// Each poll is an argument of Mostrar and so finishes before Mostrar touches anything. If one
// throws, its own flag and button keep their old state too, while the kinds before it are already
// updated.
void TfrmAssinaturaEletronica::Atualizar_Assinatura_Eletronica()
{
    // Button, flag and poll of a line must belong to the same kind; nothing checks the pairing. A
    // new kind also needs its flag in Existem_Pendencias, or it would never light the icon.
    Mostrar(btnAE_Requis_Compra, Existem_Requisicoes_Pendentes, Verificar_Requisicoes_Pendentes());
    Mostrar(btnAE_Cotac_Compra, Existem_Cotacoes_Pendentes, Verificar_Cotacoes_Pendentes());
    Mostrar(btnAE_Pedido_Compra, Existem_Pedidos_Compra_Pendentes, Verificar_Pedidos_Compra_Pendentes());
    Mostrar(btnAE_Pedido_Venda, Existem_Pedidos_Venda_Pendentes, Verificar_Pedidos_Venda_Pendentes());
    Mostrar(btnAE_Solic_NF, Existem_Solicitacoes_NF_Pendentes, Verificar_Solicitacoes_NF_Pendentes());
    Mostrar(btnAE_Contrato_Compra, Existem_Contratos_Pendentes, Verificar_Contratos_Compra_Pendentes());
    Mostrar(btnFI_Solicitacao_Verba, Existem_Solicitacoes_Verba_Pendentes, Verificar_Solicitacoes_Verba_Pendentes());
    Mostrar(btnFicha_Tecnica_Produto, Existem_Fichas_Tecnicas_Produto_Pendentes, Verificar_Fichas_Tecnicas_Produto_Pendentes());
    Mostrar(btnSolicitacoes_Movto_Estoque, Existem_Solicitacoes_Movto_Estoque_Pendentes, Verificar_Solicitacoes_Movto_Estoque());
    Mostrar(btnPesagens, Existem_Processos_de_Pesagens_Pendentes, Verificar_Processo_de_Pesagem_Pendentes());
    Mostrar(btnFA_Carta_de_Correcao, Existem_Cartas_de_Correcao_Pendentes, Verificar_Cartas_de_Correcao_Pendentes());
    Mostrar(btnVD_Contato, Existem_Contatos_para_Retorno_Futuro, Verificar_Contatos_Retorno_Futuro());
    Mostrar(btnPG_Terceiro_Analise_Credito, Existem_Analises_de_Credito_Pendentes, Verificar_Analises_de_Credito_Pendentes());

    // Reached only after all thirteen polls have answered. The icon is first turned off and then
    // on again if a flag is set.
    iconeAtivo_ = false;
    if (RxTrayIcon)
        RxTrayIcon->hide();
    if (Existem_Pendencias()) {
        iconeAtivo_ = true;
        if (RxTrayIcon)
            RxTrayIcon->show();
    }
}

// Sets flag and button together, so a refreshed kind never has one without the other.
void TfrmAssinaturaEletronica::Mostrar(QPushButton *botao, bool &flag, bool pendente)
{
    flag = pendente;
    botao->setHidden(!pendente);
}

// Looks only at the stored flags and sends nothing, so the answer is as old as the last refresh.
bool TfrmAssinaturaEletronica::Existem_Pendencias() const
{
    return Existem_Requisicoes_Pendentes || Existem_Cotacoes_Pendentes || Existem_Pedidos_Compra_Pendentes ||
           Existem_Pedidos_Venda_Pendentes || Existem_Solicitacoes_NF_Pendentes || Existem_Contratos_Pendentes ||
           Existem_Solicitacoes_Verba_Pendentes || Existem_Fichas_Tecnicas_Produto_Pendentes ||
           Existem_Solicitacoes_Movto_Estoque_Pendentes || Existem_Processos_de_Pesagens_Pendentes ||
           Existem_Cartas_de_Correcao_Pendentes || Existem_Contatos_para_Retorno_Futuro ||
           Existem_Analises_de_Credito_Pendentes;
}

// Sends one command and reads one direct child of the reply's root. The children in filhos are
// added in the order listed, which matters where the server expects a fixed order. With contagem
// the answer is a count, otherwise a yes/no letter.
bool TfrmAssinaturaEletronica::Consultar(const char *comando, Remetente enviar, std::initializer_list<Filho> filhos,
                                         const char *filho_resposta, bool contagem)
{
    QDomDocument pedido;
    Criar_Raiz_XML(pedido, QString::fromLatin1(comando));
    for (const Filho &filho : filhos)
        Adicionar_Elemento_XML(pedido, QString::fromLatin1(filho.nome), QString::number(filho.valor));

    // An exception from the sender is not caught here and ends the whole refresh.
    const QString resposta = enviar(Texto_Comando_XML(pedido));
    if (resposta.isEmpty())
        return false;

    Carregar_XML(Resultado_Pendencias, resposta);
    const QDomElement no = Resultado_Pendencias.documentElement().firstChildElement(QString::fromLatin1(filho_resposta));
    if (no.isNull())
        return false;
    // Only the exact text "S" counts as yes; "s" or "S" with a space around it reads as nothing
    // pending.
    if (!contagem)
        return no.text() == QLatin1String("S");
    // Text that is not a whole number leaves numero false and counts as nothing pending: "3" gives
    // true, while "0", "-1" and an empty text give false.
    bool numero = false;
    const qlonglong quantidade = no.text().toLongLong(&numero);
    return numero && quantidade > 0;
}

bool TfrmAssinaturaEletronica::Verificar_Requisicoes_Pendentes()
{
    // Most polls follow this pattern: company and user are sent, and the named child of the reply
    // answers with a letter.
    return Consultar("verificar_requisicoes_pendentes", Enviar_Comando_SCO,
                     {{"id_empresa", empresaAtual()}, {"id_entidade", entidadeAtual()}}, "requisicoes_pendentes", false);
}

bool TfrmAssinaturaEletronica::Verificar_Cotacoes_Pendentes()
{
    return Consultar("verificar_cotacoes_pendentes", Enviar_Comando_SCO,
                     {{"id_empresa", empresaAtual()}, {"id_entidade", entidadeAtual()}}, "cotacoes_pendentes", false);
}

bool TfrmAssinaturaEletronica::Verificar_Pedidos_Compra_Pendentes()
{
    return Consultar("verificar_pedidos_compra_pendentes", Enviar_Comando_SCO,
                     {{"id_empresa", empresaAtual()}, {"id_entidade", entidadeAtual()}}, "pedidos_compra_pendentes", false);
}

bool TfrmAssinaturaEletronica::Verificar_Pedidos_Venda_Pendentes()
{
    // Sends the user alone, so this answer does not depend on the company chosen in the main
    // window.
    return Consultar("verificar_pedidos_venda_pendentes", Enviar_Comando_SVD, {{"id_entidade", entidadeAtual()}},
                     "pedidos_venda_pendentes", false);
}

bool TfrmAssinaturaEletronica::Verificar_Solicitacoes_NF_Pendentes()
{
    return Consultar("verificar_solicitacoes_nf_pendentes", Enviar_Comando_SFA,
                     {{"id_empresa", empresaAtual()}, {"id_entidade", entidadeAtual()}}, "solicitacoes_nf_pendentes", false);
}

bool TfrmAssinaturaEletronica::Verificar_Contratos_Compra_Pendentes()
{
    return Consultar("verificar_contratos_pendentes", Enviar_Comando_SCO,
                     {{"id_empresa", empresaAtual()}, {"id_entidade", entidadeAtual()}}, "contratos_pendentes", false);
}

// Here the reply holds a count, hence the true at the end; with false, a reply of "2" would be
// compared with "S" and read as nothing pending.
bool TfrmAssinaturaEletronica::Verificar_Solicitacoes_Verba_Pendentes()
{
    // Funding requests in status 2 wait for the signer's approval.
    return Consultar("verifica_solicitacao_verba_pendente", Enviar_Comando_SFI,
                     {{"id_empresa", empresaAtual()}, {"id_entidade", entidadeAtual()}, {"id_status_solicitacao_verba", 2}},
                     "resultado_pesquisa", true);
}

bool TfrmAssinaturaEletronica::Verificar_Fichas_Tecnicas_Produto_Pendentes()
{
    return Consultar("verificar_ficha_tecnica_produto_pendente", Enviar_Comando_SVD,
                     {{"id_empresa", empresaAtual()}, {"id_entidade", entidadeAtual()}}, "fichas_tecnicas_pendentes", false);
}

bool TfrmAssinaturaEletronica::Verificar_Solicitacoes_Movto_Estoque()
{
    return Consultar("verificar_solicitacoes_movto_estoque_pendentes", Enviar_Comando_SCE,
                     {{"id_empresa", empresaAtual()}, {"id_entidade", entidadeAtual()}}, "solicitacoes_pendentes", false);
}

bool TfrmAssinaturaEletronica::Verificar_Processo_de_Pesagem_Pendentes()
{
    // The only poll here that goes through the SPT sender.
    return Consultar("verificar_pt_entrada_saida_pendentes", Enviar_Comando_SPT,
                     {{"id_empresa", empresaAtual()}, {"id_entidade", entidadeAtual()}}, "pt_entrada_saida_pendentes", false);
}

// Also answered by a count, and asked without the company.
bool TfrmAssinaturaEletronica::Verificar_Cartas_de_Correcao_Pendentes()
{
    // Letters in status 4 are finalised and wait for their approver.
    return Consultar("verifica_carta_de_correcao_pendente", Enviar_Comando_SFA,
                     {{"id_entidade", entidadeAtual()}, {"id_status_carta_correcao", 4}}, "resultado_pesquisa", true);
}

bool TfrmAssinaturaEletronica::Verificar_Contatos_Retorno_Futuro()
{
    // The server expects the user before the company here.
    return Consultar("verificar_contatos_retorno_futuro", Enviar_Comando_SVD,
                     {{"id_entidade", entidadeAtual()}, {"id_empresa", empresaAtual()}}, "contatos_para_retornar_hoje", false);
}

// Goes through the general sender, not a module's, and sends no company. The button for this kind
// lists only the current company's third parties, so it can be visible while that list is empty.
bool TfrmAssinaturaEletronica::Verificar_Analises_de_Credito_Pendentes()
{
    return Consultar("verificar_analises_de_credito_pendentes", Enviar_Comando_Geral, {{"id_entidade", entidadeAtual()}},
                     "analises_de_credito_pendentes", false);
}

// Selects third parties of one company whose first eight CNPJ_CPF characters match the root of a
// waiting credit analysis, so all those sharing root 12345678 are listed together. The inner
// select is not limited to the company. Both ids are integers and go into the text without quotes.
QString TfrmAssinaturaEletronica::Sentenca_SQL_Analise_de_Credito(int ID_Empresa, int ID_Entidade)
{
    const QString u = QString::number(ID_Entidade);
    // Who is waited for depends on the status. For user 7, status 1 needs ID_Resp_Inclusao = 7 and
    // status 3 needs ID_Resp_Aprov_Gerencia = 7. Statuses 2 and 4 need a CA_Entidade_Comportamento
    // row giving user 7 behaviour 165 or 166, and status 8 an FI_Parametro row naming 7 in
    // ID_Resp_Aprov_Final_AC. The branches are joined by "or", so one match is enough; the spaces
    // at the start of each piece keep the words apart when joined.
    return QStringLiteral("Select *  From PG_Terceiro  Where ID_Empresa = ") + QString::number(ID_Empresa) +
           QStringLiteral("   and Left(CNPJ_CPF, 8) In (Select Raiz_do_CNPJ  From PG_Terceiro_Credito"
                          "  Where (ID_Status_Terceiro_Credito = 1 and ID_Resp_Inclusao = ") + u +
           QStringLiteral(")     or (ID_Status_Terceiro_Credito = 3 and ID_Resp_Aprov_Gerencia = ") + u +
           QStringLiteral(")     or (ID_Status_Terceiro_Credito = 2 and (Select Count(*)  From CA_Entidade_Comportamento"
                          "  Where ID_Comportamento = 165 and ID_Entidade = ") + u +
           QStringLiteral(") > 0)     or (ID_Status_Terceiro_Credito = 4 and (Select Count(*)  From CA_Entidade_Comportamento"
                          "  Where ID_Comportamento = 166 and ID_Entidade = ") + u +
           QStringLiteral(") > 0)     or (ID_Status_Terceiro_Credito = 8 and (Select Count(*)  From FI_Parametro"
                          "  Where ID_Resp_Aprov_Final_AC = ") + u + QStringLiteral(") > 0))");
}
