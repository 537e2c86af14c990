#pragma once
// The positions of material with third parties, one design in two windows:
// "Posição de Terceiros (Materiais em Poder de Terceiros)" (TfrmPR_Posicao_de_Terceiros): the
// company's lots at processors and goods sent out under a return-expected operation that have
// not come back; and, in UfrmPR_Posicao_de_Terceiros_em_Nosso_Poder, third parties' material
// held here. Each lists, per third party, what is still to come back or to be returned, with
// the total below; "Filtrar" limits it to one third party, "Terceiro" opens the register on the
// current row's third party, "Imprimir" previews the list grouped per third party. Opened from
// the main menu.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/widgets/FieldForm.h"

#include <QDialog>
#include <QString>

#include <span>

class QCheckBox;
class QLabel;
class QToolButton;
namespace vx {
class DBGrid;
class Field;
} // namespace vx

// What sets the two positions apart.
struct TPosicao_de_Terceiros {
    const char *Classe;                 // the window's class, its object name without the "T"
    const char *Titulo;                 // the caption, also the report's title
    std::span<const vx::FieldRow> Campos; // the list's columns
    const char *Campo_Saldo;            // the balance column
    const char *Agregado;               // the total of the balances
    const char *Rotulo_Total;           // the caption beside the total
    // The list's select for the current company: one third party (0 for all), lots only.
    QString (*Sentenca)(int ID_Empresa, int ID_Terceiro, bool Somente_com_Lote);
    // The printout of the rows (a clone of the list, in its order) under the title.
    void (*Imprimir)(QWidget *Dono, vx::ClientDataSet &Linhas, const QString &Titulo);
};

class TfrmPR_Posicao_de_Terceiros : public QDialog {
public:
    explicit TfrmPR_Posicao_de_Terceiros(QWidget *owner = nullptr);

    int ID_Terceiro_Selecionado = 0; // the third party the list is limited to; 0 for all

    vx::ClientDataSet cdsPR_Posicao_de_Terceiros{QStringLiteral("cdsPR_Posicao_de_Terceiros")};
    vx::DataSource dsPR_Posicao_de_Terceiros;

    QToolButton *btnPrimeiro = nullptr, *btnAnterior = nullptr, *btnProximo = nullptr, *btnUltimo = nullptr, *btnFiltrar = nullptr,
                *btnTerceiro = nullptr, *btnImprimir = nullptr;
    QCheckBox *chbListar_Somente_NFS_com_Lote = nullptr;
    vx::DBGrid *grdPR_Posicao_de_Terceiros = nullptr;
    QLabel *lblTotal = nullptr, *lblValor_Total = nullptr;

    void FormShow();
    void Carregar_Dados_Posicao_de_Terceiros(int ID_Terceiro);
    void btnFiltrarClick();
    void chbListar_Somente_NFS_com_LoteClick();
    void grdPR_Posicao_de_TerceirosTitleClick(vx::Field *Campo);
    void btnTerceiroClick();
    void btnImprimirClick();
    void FormClose();

    // The selects of the position of the company's material held by third parties.
    static QString Sentenca_Materiais_em_Poder_de_Terceiros(int ID_Empresa, int ID_Terceiro, bool Somente_com_Lote);

protected:
    TfrmPR_Posicao_de_Terceiros(QWidget *owner, const TPosicao_de_Terceiros &Posicao);
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    const TPosicao_de_Terceiros &posicao_;
};
