#pragma once
// The pending-approvals form. It is never shown: it asks the server, kind by kind, whether
// documents wait for the logged-in user, keeps one flag and one button per kind, and owns
// the notification-area icon that is shown while anything at all is pending.
//
// The main window embeds Painel_Botoes() on its right side and calls
// Atualizar_Assinatura_Eletronica() after the login, after a change of company and on
// every 800th tick of its clock. The polls read frmMain's Empresa_Atual and Entidade_Atual.

#include <QDialog>
#include <QDomDocument>
#include <QPointer>
#include <QString>

#include <functional>

class QPushButton;
class QSystemTrayIcon;

class TfrmAssinaturaEletronica : public QDialog {
public:
    explicit TfrmAssinaturaEletronica(QWidget *owner);
    ~TfrmAssinaturaEletronica() override;

    // Runs the thirteen polls in order, setting each kind's button and flag as its poll
    // answers, then the icon. A channel failure is thrown and ends the refresh there: the
    // kinds not reached and the icon keep their previous state.
    void Atualizar_Assinatura_Eletronica();

    // Each sends its command and tells whether something of that kind is pending. An empty,
    // unreadable or incomplete reply means nothing pending.
    bool Verificar_Requisicoes_Pendentes();
    bool Verificar_Cotacoes_Pendentes();
    bool Verificar_Pedidos_Compra_Pendentes();
    bool Verificar_Pedidos_Venda_Pendentes();
    bool Verificar_Solicitacoes_NF_Pendentes();
    bool Verificar_Contratos_Compra_Pendentes();
    bool Verificar_Solicitacoes_Verba_Pendentes();
    bool Verificar_Fichas_Tecnicas_Produto_Pendentes();
    bool Verificar_Solicitacoes_Movto_Estoque();
    bool Verificar_Processo_de_Pesagem_Pendentes();
    bool Verificar_Cartas_de_Correcao_Pendentes();
    bool Verificar_Contatos_Retorno_Futuro();
    bool Verificar_Analises_de_Credito_Pendentes();

    // One flag per kind, false until a refresh says otherwise.
    bool Existem_Requisicoes_Pendentes = false;
    bool Existem_Cotacoes_Pendentes = false;
    bool Existem_Pedidos_Compra_Pendentes = false;
    bool Existem_Pedidos_Venda_Pendentes = false;
    bool Existem_Solicitacoes_NF_Pendentes = false;
    bool Existem_Contratos_Pendentes = false;
    bool Existem_Solicitacoes_Verba_Pendentes = false;
    bool Existem_Fichas_Tecnicas_Produto_Pendentes = false;
    bool Existem_Solicitacoes_Movto_Estoque_Pendentes = false;
    bool Existem_Processos_de_Pesagens_Pendentes = false;
    bool Existem_Cartas_de_Correcao_Pendentes = false;
    bool Existem_Contatos_para_Retorno_Futuro = false;
    bool Existem_Analises_de_Credito_Pendentes = false;

    // The thirteen buttons stacked in a column, all hidden at first. The main window puts
    // the panel in its layout (which takes it over); until then this form owns it.
    QWidget *Painel_Botoes() const { return painel_; }
    QPushButton *btnAE_Requis_Compra = nullptr;
    QPushButton *btnAE_Cotac_Compra = nullptr;
    QPushButton *btnAE_Pedido_Compra = nullptr;
    QPushButton *btnAE_Pedido_Venda = nullptr;
    QPushButton *btnAE_Solic_NF = nullptr;
    QPushButton *btnAE_Contrato_Compra = nullptr;
    QPushButton *btnFI_Solicitacao_Verba = nullptr;
    QPushButton *btnFicha_Tecnica_Produto = nullptr;
    QPushButton *btnSolicitacoes_Movto_Estoque = nullptr;
    QPushButton *btnPesagens = nullptr;
    QPushButton *btnFA_Carta_de_Correcao = nullptr;
    QPushButton *btnVD_Contato = nullptr;
    QPushButton *btnPG_Terceiro_Analise_Credito = nullptr;

    // The notification-area icon; nullptr where the desktop has no tray (the buttons alone
    // then tell what is pending).
    QSystemTrayIcon *RxTrayIcon = nullptr;
    // Whether the icon is meant to show: set by the last completed refresh, whether or not
    // the desktop has a tray to show it in.
    bool Icone_Ativo() const { return iconeAtivo_; }
    // At least one of the thirteen flags is set.
    bool Existem_Pendencias() const;

    // The select the credit-analysis button gives the register of third parties: the third
    // parties of the company whose CNPJ root has a credit analysis waiting for the user.
    static QString Sentenca_SQL_Analise_de_Credito(int ID_Empresa, int ID_Entidade);

private:
    using Remetente = QString (*)(const QString &);
    struct Filho {
        const char *nome;
        int valor;
    };
    bool Consultar(const char *comando, Remetente enviar, std::initializer_list<Filho> filhos,
                   const char *filho_resposta, bool contagem);
    void Mostrar(QPushButton *botao, bool &flag, bool pendente);
    QPushButton *Criar_Botao(const char *nome, const QString &legenda, const char *janela,
                             std::function<void(QWidget &)> antes = {});
    QWidget *Dono_das_Janelas() const;

    // The polls' own reply document: a refresh from the clock never replaces a reply
    // another window has loaded into frmMain->Resultado_XML and not yet read.
    QDomDocument Resultado_Pendencias;
    QPointer<QWidget> painel_;
    bool iconeAtivo_ = false;
};
