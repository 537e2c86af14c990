#pragma once
// "Informações de Crédito": the credit data of one record of a third party (limits, the credit
// insurer's data, a credit note) and its two blocks, sales ("Bloqueio de Vendas") and
// production and invoicing ("Bloqueio de Produção e Faturamento"), each with its date, motive
// and responsible user and the history of its earlier states, read from the server's copies
// of the row. Changing a block stamps it; a changed block needs a motive. A save is carried to
// the records of the same third party in the other branches. Opened by the third party
// register with ID_Terceiro_Atual (also taken from the property of that name when shown).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBCheckBox;
class DBDateTimeEdit;
class DBEdit;
class DBGrid;
class DBMemo;
} // namespace vx

class TfrmPG_Terceiro_Credito : public QDialog {
public:
    explicit TfrmPG_Terceiro_Credito(QWidget *owner = nullptr);
    ~TfrmPG_Terceiro_Credito() override;

    int ID_Terceiro_Atual = 0;

    // Reloads both block histories.
    void Refresh_SnapShot_PG_Terceiro();

    vx::ClientDataSet cdsPG_Terceiro_Credito{QStringLiteral("cdsPG_Terceiro_Credito")};
    vx::DataSource dsPG_Terceiro_Credito;
    vx::ClientDataSet cdsSnapShot_Bloqueio_Venda{QStringLiteral("cdsSnapShot_Bloqueio_Venda")};
    vx::ClientDataSet cdsSnapShot_Bloqueio_Producao{QStringLiteral("cdsSnapShot_Bloqueio_Producao")};
    vx::DataSource dsSnapShot_Bloqueio_Venda;
    vx::DataSource dsSnapShot_Bloqueio_Producao;

    QToolButton *btnAlterar = nullptr;
    QToolButton *btnConfirmar = nullptr;
    QToolButton *btnCancelar = nullptr;
    QToolButton *btnSair = nullptr;
    QToolButton *btnHistorico_Limites_Seguradoras = nullptr;

    vx::DBCalcEdit *dbcalcLimite_de_Credito = nullptr;
    vx::DBCalcEdit *dbcalcLimite_de_Credito_Seguradora = nullptr;
    vx::DBCalcEdit *dbcalcLimite_de_Credito_Diretoria = nullptr;
    vx::DBCalcEdit *dbcalcLimite_de_Credito_Seguradora_Anterior = nullptr;
    vx::DBCheckBox *dbchkLimite_de_Credito_Seguradora_Negado = nullptr;
    vx::DBMemo *dbmObservacao_de_Credito = nullptr;
    QLineEdit *edtData_Emissao_Ultimo_PV = nullptr;

    // The two blocks: the list "Sim"/"Não", the date with its button, the motive, the
    // responsible's name and the history grid.
    QComboBox *cbBloqueado_Venda = nullptr;
    vx::DBDateTimeEdit *dbdtData_Bloqueio_Venda = nullptr;
    QToolButton *btnData_Bloqueio_Venda = nullptr;
    vx::DBEdit *dbedtMotivo_Bloqueio_Venda = nullptr;
    QLineEdit *edtResp_Bloqueio_Venda = nullptr;
    vx::DBGrid *dbgSnapShot_Bloqueio_Venda = nullptr;
    QComboBox *cbBloqueado_Producao = nullptr;
    vx::DBDateTimeEdit *dbdtData_Bloqueio_Producao = nullptr;
    QToolButton *btnData_Bloqueio_Producao = nullptr;
    vx::DBEdit *dbedtMotivo_Bloqueio_Producao = nullptr;
    QLineEdit *edtResp_Bloqueio_Producao = nullptr;
    vx::DBGrid *dbgSnapShot_Bloqueio_Producao = nullptr;

    void btnAlterarClick();
    void btnConfirmarClick();
    void btnCancelarClick();
    void btnSairClick();
    void btnHistorico_Limites_SeguradorasClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Editando() const { return dsPG_Terceiro_Credito.autoEdit(); }
    void Ler_Registro();
    void Sincronizar_Combos_Bloqueio();
    void Habilitar_Edicao_Bloqueios(bool Habilitar);
    void Mostrar_Responsaveis();
    void Mostrar_Data_Emissao_Ultimo_PV();
    // A block list changed by the user while editing: the block is stamped.
    void Bloqueio_Alterado(const QString &Bloco, QComboBox *Lista, QLineEdit *Responsavel);
    void Data_Bloqueio_Atual(const QString &Bloco);
    // The block's flag differs from the one read from the server and its motive is blank.
    bool Falta_Motivo(const QString &Bloco) const;

    QList<QWidget *> Controles_de_Edicao_;
    bool Aberto_ = false;
};
