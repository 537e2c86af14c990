#pragma once
// "Seleção de Títulos em Aberto": the open titles of the caller's select; "Incluir Títulos
// Selecionados" turns the chosen ones into the items of "inserir_movimento_financeiro" (each
// settled in full, or in a reactivation by what its origin movement settled) and closes. The
// caller reads XML_Titulos_Selecionados (a property of the same name through the registry):
// the command, empty unless the inclusion went through to its end.

#include "client/finance/Movimento_Financeiro.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QPushButton;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmSelecao_de_Titulos_em_Aberto : public QDialog {
public:
    explicit TfrmSelecao_de_Titulos_em_Aberto(QWidget *owner = nullptr);

    QString Sentenca_SQL;
    int ID_Movimento = 0, ID_Tipo_Movimento = 0, ID_Tipo_Movimento_Item = 0;
    QString XML_Titulos_Selecionados; // out
    int ID_Movimento_de_Baixa_dos_Titulos_a_serem_Reativados = 0;

    vx::ClientDataSet cdsTitulos_em_Aberto{QStringLiteral("cdsTitulos_em_Aberto")};
    vx::DataSource dsTitulos_em_Aberto;
    vx::DBGrid *DBGTitulos = nullptr;
    QPushButton *btnIncluir = nullptr;

    void FormShow();
    void btnIncluirClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // In a reactivation, what the origin movement settled of the title.
    Valores_Pagos_Titulo Valores_Baixados_na_Origem(int ID_Titulo) const;
};
