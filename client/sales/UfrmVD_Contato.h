#pragma once
// "Cadastro de Contatos Realizados": one conversation of a representative with a customer (a
// registered third party or one typed by hand) per row of VD_Contato, with the quotations made
// from it. A contact is edited only while open (status 1); the buttons close it without a
// quotation (4), schedule a call-back (3) or return a due call-back (4, and a new contact with
// the same customer). Contacts are never deleted.
//
// ID_Contato_Atual (also a Qt property of that name, set by openers in other areas) shows that
// one contact; otherwise the working list of the user's representatives.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBEdit;
class DBGrid;
class DBMemo;
} // namespace vx

class TfrmVD_Contato : public TfrmPadraoCadastro {
public:
    explicit TfrmVD_Contato(QWidget *owner = nullptr);
    ~TfrmVD_Contato() override;

    // ---- Public fields ----
    int ID_Contato_Atual = 0;

    // ---- Datasets ----
    vx::ClientDataSet cdsVD_Contato{QStringLiteral("cdsVD_Contato")};
    vx::ClientDataSet cdsVD_Analise_Cotacao{QStringLiteral("cdsVD_Analise_Cotacao")};
    vx::DataSource dsVD_Analise_Cotacao;

    // ---- Components ----
    QGroupBox *gbDados_do_Cliente = nullptr;
    QLineEdit *edtCliente = nullptr, *edtRepresentante = nullptr, *edtStatus = nullptr, *edtResp_Inclusao = nullptr;
    QToolButton *btnProcura_Cliente = nullptr, *btnProcurar_Representante = nullptr, *btnCadastro_de_Terceiros = nullptr;
    vx::DBEdit *dbedtRazao_Social_do_Cliente = nullptr, *dbedtMunicipio_do_Cliente = nullptr, *dbedtEstado_do_Cliente = nullptr,
               *dbedtTelefone_do_Cliente = nullptr, *dbedtContato_no_Cliente = nullptr;
    vx::DBMemo *dbmDescricao_Geral_do_Contato = nullptr;
    vx::DBGrid *dbgCotacoes = nullptr;
    QPushButton *btnContato_sem_Cotacao = nullptr, *btnRetorno_Futuro = nullptr, *btnRetornar_Contato = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnFiltrarClick() override;
    void btnContato_sem_CotacaoClick();
    void btnRetorno_FuturoClick();
    void btnRetornar_ContatoClick();
    void btnProcura_ClienteClick();
    void btnProcurar_RepresentanteClick();
    void btnCadastro_de_TerceirosClick();
    void dbgCotacoesDblClick();
    void cdsVD_ContatoAfterInsert();
    void cdsVD_ContatoAfterScroll();

    // The working list of a company: open contacts, scheduled call-backs and contacts whose
    // quotations are still open; the caller adds the representatives and the order.
    static QString Sentenca_Contatos_em_Aberto(int ID_Empresa);

private:
    int ID_Representante = 0; // of new contacts, and suggested to the customer search

    void Exibir_Dados_do_Contato();
    void Carregar_Cotacoes_do_Contato();
    void Reabrir_Contatos(bool Ir_Para_Ultimo);
    QString Retornar_Descricao_Status_Contato(int ID_Status_Contato);
    QString Retornar_Nome_Representante(int ID);
    // The representative button at insert and at the start of an edit.
    void Aplicar_Regra_Botao_Representante();
    // The five free-text customer boxes (the person's box apart when Exceto_Contato).
    void Habilitar_Texto_Cliente(bool Habilitar, bool Exceto_Contato = false);
    void Enviar_Status_Contato(int Status, const QDateTime &Retorno = {});
    vx::Field *Campo(const char *nome) const;
    int Inteiro(const char *nome) const;
    bool Editando_Registro() const;
};
