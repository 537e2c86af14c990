#pragma once
// "Cadastro de Solicitação de Verba": the requests of the current company waiting for the current
// user: his own open ones (status 1) and the finalised ones he signs (status 2). The author writes
// and finalises; the signer approves (behaviour 154, after confirming the items' values).
// ID_Solicitacao_Verba_Solicitada > 0 opens the window on that one request of company
// ID_Empresa_SV_Solicitada instead.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

namespace vx {
class DBDateEdit;
class DBEdit;
} // namespace vx

class TfrmFI_Solicitacao_Verba : public TfrmPadraoCadastro {
public:
    explicit TfrmFI_Solicitacao_Verba(QWidget *owner = nullptr);

    int ID_Solicitacao_Verba_Solicitada = 0; // in
    int ID_Empresa_SV_Solicitada = 0;        // in

    vx::ClientDataSet cdsFI_Solicitacao_Verba{QStringLiteral("cdsFI_Solicitacao_Verba")};

    vx::DBEdit *dbedtDescr_Geral_SV = nullptr;
    QLineEdit *edtRep_Inclusao = nullptr;
    QLineEdit *edtRespAssinatura = nullptr;
    QPushButton *btnFinalizar = nullptr;
    QPushButton *btnAprova = nullptr;

    void FormShow() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void btnconfirmarClick() override;
    void btnFinalizarClick();
    void btnAprovaClick();
    void cdsFI_Solicitacao_VerbaAfterScroll();
    void Atualizar_Lista_de_Solicitacoes(bool Apos_Inclusao);

private:
    qint64 Inteiro(const char *Nome) const;
    bool Registro_Atual() const;
    // Only the author changes or deletes, and only while the request is open.
    bool Autor_da_Solicitacao_Aberta(const QString &Mensagem_Status);
    void Alterar_Status(int Status_Novo);
};
