#pragma once
// The fiscal parameters of one third party ("Parâmetros Fiscais para Terceiros"): suspension
// of IPI on billing and on receiving, exemption or suspension of ICMS on receiving, suspension
// of ICMS on the inputs of a processing service, suspension or deferral of ICMS on billing, and
// the rules for the return of material processed for it. Each fiscal group shows who changed
// it last and when; a confirm stamps the first changed group (IPI, ICMS receiving, ICMS
// processing inputs, ICMS billing), saves, copies the third party to the company's other
// branches and records the user of the last change. Opened by the third party register.
//
//   vx::WindowRegistry::instance().open("TfrmPG_Terceiro_Suspensao_IPI", this,
//       [&](QWidget &w) { w.setProperty("ID_Terceiro_Selecionado", id); });

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLineEdit;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBEdit;
} // namespace vx

class TfrmPG_Terceiro_Suspensao_IPI : public QDialog {
public:
    explicit TfrmPG_Terceiro_Suspensao_IPI(QWidget *owner = nullptr);

    // Input: the third party whose parameters are shown (also the property of that name).
    int ID_Terceiro_Selecionado = 0;

    vx::ClientDataSet cdsPG_Terceiro_Suspensao_IPI{QStringLiteral("cdsPG_Terceiro_Suspensao_IPI")};
    vx::DataSource dsPG_Terceiro_Suspensao_IPI;

    QToolButton *btnAlterar = nullptr;
    QToolButton *btnConfirmar = nullptr;
    QToolButton *btnCancelar = nullptr;
    QToolButton *btnSair = nullptr;
    vx::DBComboBox *dbcbSuspensao_IPI_Faturamento = nullptr;
    vx::DBComboBox *dbcbSuspensao_IPI_Recebimento = nullptr;
    vx::DBComboBox *dbcbIsencao_ICMS_Recebimento = nullptr;
    vx::DBComboBox *dbcbSuspensao_ICMS_Serv_Benef = nullptr;
    vx::DBComboBox *dbcbSuspensao_ICMS_Faturamento = nullptr;
    vx::DBComboBox *dbcbRet_Beneficiamento_em_Duas_NFs = nullptr;
    vx::DBCalcEdit *dbcalcRet_Beneficiamento_Perc_Insumos = nullptr;
    vx::DBComboBox *dbcbRet_Beneficiamento_ICMS_Devido = nullptr;
    // "Responsável Alteração" of each group (the IPI stamp in both IPI groups).
    QLineEdit *edtResp_Modif_IPI_Faturamento = nullptr;
    QLineEdit *edtResp_Modif_IPI_Recebimento = nullptr;
    QLineEdit *edtResp_Modif_Isencao_ICMS = nullptr;
    QLineEdit *edtResp_Modif_Suspensao_ICMS_Benef = nullptr;
    QLineEdit *edtResp_Modif_Suspensao_ICMS_Fat = nullptr;

    void btnAlterarClick();
    void btnConfirmarClick();
    void btnCancelarClick();
    void btnSairClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool Editando() const { return dsPG_Terceiro_Suspensao_IPI.autoEdit(); }
    void Habilitar_Edicao(bool Habilitar);
    void Mostrar_Responsaveis();
    // Only when all inputs were used (100%) can the ICMS on the return of the raw material be due.
    void Regra_Percentual_Insumos(bool Forcar_Nao);
    QString Flag(const char *Campo) const;

    // The flags as they were when editing started.
    QString Suspensao_IPI_Faturamento_Anterior;
    QString Suspensao_IPI_Recebimento_Anterior;
    QString Isencao_ICMS_Recebimento_Anterior;
    QString Suspensao_ICMS_Insumo_Servico_Beneficiamento_Anterior;
    QString Suspensao_ICMS_Faturamento_Anterior;
    QList<QWidget *> Controles_de_Edicao_;
    bool Aberto_ = false;
};
