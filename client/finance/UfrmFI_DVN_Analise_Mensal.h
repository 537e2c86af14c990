#pragma once
// The monthly business-volume declarations (DVN) to the credit insurers, as workbooks: invoice
// by invoice for the current company's group (EULER HERMES), and for CYCRED the receivable titles
// of the month totalled by group, insurer limit and term band or kind of sale, and the same
// titles one by one.

#include "client/finance/Planilha_DVN.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class TfrmFI_DVN_Analise_Mensal : public TfrmFI_Planilha_DVN {
public:
    explicit TfrmFI_DVN_Analise_Mensal(QWidget *owner = nullptr);

    QComboBox *cbMes = nullptr; // "01 - Janeiro" ... "12 - Dezembro", typed or chosen
    QLineEdit *edtAno = nullptr;
    QCheckBox *CheckBox1 = nullptr; // "Todas as Filiais": always the whole group

protected:
    void showEvent(QShowEvent *event) override;
    bool Validar() override;
    QString Sentenca() const override;
    void Preencher_Planilha_DVN(vx::XlsxSheet &Planilha) override;

private:
    int mes_ = 0, ano_ = 0;
};

// The CYCRED windows: month "01" to "12" and a year from 2013 up to this one, both chosen.
class TfrmFI_DVN_Cycred : public TfrmFI_Planilha_DVN {
public:
    QComboBox *cbMes = nullptr;
    QComboBox *cbAno = nullptr;

protected:
    TfrmFI_DVN_Cycred(QWidget *owner, const QString &Nome, const QString &Titulo, const QString &Botao);
    bool Validar() override;
    // "03/2024".
    QString Periodo() const;

    int mes_ = 0, ano_ = 0;
};

class TfrmFI_DVN_Cycred_Analise_Mensal : public TfrmFI_DVN_Cycred {
public:
    explicit TfrmFI_DVN_Cycred_Analise_Mensal(QWidget *owner = nullptr);

protected:
    QString Sentenca() const override;
    void Preencher_Planilha_DVN(vx::XlsxSheet &Planilha) override;
};

class TfrmFI_DVN_Cycred_Analise_Mensal_Tit_Detalhados : public TfrmFI_DVN_Cycred {
public:
    explicit TfrmFI_DVN_Cycred_Analise_Mensal_Tit_Detalhados(QWidget *owner = nullptr);

protected:
    QString Sentenca() const override;
    void Preencher_Planilha_DVN(vx::XlsxSheet &Planilha) override;
};
