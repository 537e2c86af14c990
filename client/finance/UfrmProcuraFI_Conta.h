#pragma once
// The financial account search: bank, accounting account, group and description, at least one,
// make the select of the current company's accounts that the caller runs (the accounts register
// opens its list with it, others hand it to the account tree); the window runs nothing itself.
// With Grupo_Criacao_Bordero only accounts usable in a remittance batch, and free of an open
// one, are offered; with Buscar_Informacoes_Grupo_de_Conta the select also carries the group's
// description. sSQL_Filtro is empty when the window closed without filtering. Opened through the
// registry the inputs come in and sSQL_Filtro goes back as properties.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

class TfrmProcuraFI_Conta : public QDialog {
public:
    explicit TfrmProcuraFI_Conta(QWidget *owner = nullptr);

    bool Grupo_Criacao_Bordero = false;
    bool Buscar_Informacoes_Grupo_de_Conta = false;
    QString sSQL_Filtro;

    vx::ClientDataSet cdsFI_Conta_Grupo{QStringLiteral("cdsFI_Conta_Grupo")};
    QLineEdit *mskNumero_Banco = nullptr, *edtRazao = nullptr, *mskID_Conta_Contabil = nullptr, *edtID_Conta_Contabil = nullptr,
              *edtDescr_Conta = nullptr;
    QComboBox *cboFI_Conta_Grupo = nullptr;
    QPushButton *btnProcura_Bancos = nullptr, *btnProcura_CT_Plano_Contabil = nullptr, *btnFiltrar = nullptr;

    void FormShow();
    void Carregar_Descricoes_Banco_e_Conta_Contabil();
    void btnProcura_BancosClick();
    void btnProcura_CT_Plano_ContabilClick();
    bool Validar_Opcoes_de_Pesquisa();
    // The select for the criteria typed; sSQL_Filtro takes it and the window closes.
    void btnFiltrarClick();
    QString Sentenca_Filtro() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
};
