#pragma once
// "Cadastro de Texto Padrão para Nota Fiscal": the company's standard invoice texts, templates
// of up to twelve lines whose runs of "?" are filled in for each invoice. Opened by the invoice
// window, it returns the filled text of a template ("Retornar Texto Padrão"), also without being
// shown (Abre_Digitacao with the template's number).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QStringList>

class QPushButton;

class TfrmFA_Texto_Padrao : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Texto_Padrao(QWidget *owner = nullptr);

    // ---- Public fields ----
    // In: the template Abre_Digitacao fills; out: the template whose text was filled, 0 when none.
    int ID_Texto_Padrao = 0;
    // The filled text, one string per row.
    QStringList Texto_Padrao_NF;

    vx::ClientDataSet cdsFA_Texto_Padrao{QStringLiteral("cdsFA_Texto_Padrao")};
    QToolButton *btnRetornar_Texto = nullptr;
    QWidget *tbsTeste = nullptr;
    QPushButton *btnTela_Preenchimento = nullptr;

    // Fills the template ID_Texto_Padrao of the current company, the window unseen.
    void Abre_Digitacao();
    void btnRetornar_TextoClick();
    // The fill-in dialog over the current template; its text goes into Texto_Padrao_NF.
    void Executar_Preenchimento();

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void FormClose(bool &Fechar) override;
};
