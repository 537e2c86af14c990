#pragma once
// The financial history of a customer ("Histórico Financeiro"): dated entries of what the
// customer owed on a day and a note of the collection. The entries belong to the CNPJ root
// (the first eight characters of CNPJ_CPF), so every branch of the entity shares them. Entries
// are added and changed here, never deleted. Opened from the history page of the third party
// register.
//
//   TfrmPG_Terceiro_Historico_Financeiro janela(this);    // or by name, with the properties
//   janela.ID_Terceiro_Atual = id;                         // of the same names
//   janela.ID_Terceiro_Historico_Financeiro = entrada;     // 0: every entry of the root
//   vx::showModal(janela);

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;

class TfrmPG_Terceiro_Historico_Financeiro : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Terceiro_Historico_Financeiro(QWidget *owner = nullptr);

    // Inputs: the register's third party, and an entry to open (0 or less: all of the root).
    int ID_Terceiro_Atual = 0;
    int ID_Terceiro_Historico_Financeiro = 0;

    vx::ClientDataSet cdsPG_Terceiro_Historico_Financeiro{QStringLiteral("cdsPG_Terceiro_Historico_Financeiro")};

    QLineEdit *edtNome_Fantasia = nullptr;
    QLineEdit *edtRazao_Social = nullptr;
    QLineEdit *edtRaiz_CNPJ = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr;
    QLineEdit *edtData_Inclusao = nullptr;

    void FormShow() override;
    void FormKeyPress(QKeyEvent &Key) override;
    void btnIncluirClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;

private:
    QString Raiz_do_CNPJ() const;
    void Mostrar_Cabecalho_Rodape();
};
