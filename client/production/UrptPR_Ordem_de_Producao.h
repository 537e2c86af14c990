#pragma once
// The shop-floor document of a production order: one block per live process (cancelled ones
// are left out) headed by its bar code (order in 6 digits + process in 2), the boxes of an
// internal or an external process and the parent lot's data; then the destinations of its
// cutting plans with their dimensions, tolerances and lengths, and, for an internal process
// with destinations, an empty inspection grid of 10 numbered rows chosen by the first
// destination (profile, flat cut with length, rotary shear without). The order window
// previews it for the whole order, the process window for one process (and reads the
// after-print flag); both open it by name.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"
#include "platform/report/RowSource.h"

#include <QString>

class QWidget;

class TrptPR_Ordem_de_Producao {
public:
    explicit TrptPR_Ordem_de_Producao(QWidget *owner = nullptr);

    int ID_Ordem_Producao = 0;
    int ID_Ordem_Producao_Processo = 0; // 0 or less: every process of the order
    bool Relatorio_OP_Impresso = false; // set when the preview printed it

    vx::ClientDataSet cdsPR_Processo_OP{QStringLiteral("cdsPR_Processo_OP")};
    vx::ClientDataSet cdsPR_Processo_Item_Destino{QStringLiteral("cdsPR_Processo_Item_Destino")};
    vx::ClientDataSet cdsOP_Proc_Item_Destino_Compr{QStringLiteral("cdsOP_Proc_Item_Destino_Compr")};
    vx::report::TableRows tblContador;  // rows of the flat-cut inspection grid
    vx::report::TableRows tblContador2; // rows of the profile inspection grid
    vx::report::Report rptOrdem_Producao;

    // The processes of the order (one when ID_Ordem_Producao_Processo > 0) and the
    // responsible user of the order.
    void Carregar_Processos_OP();
    // The process block header for the current process row.
    void Montar_Cabecalho_Report();
    // The lengths of the current destination, longest first.
    void Procurar_Comprimentos_Item();
    void Carregar_Destinos_Processo();

    // The preview; Relatorio_OP_Impresso tells whether it was printed from it.
    void Visualizar();
    vx::report::PageModel Paginas() { return rptOrdem_Producao.layout(); }

private:
    void Montar_Report();
    void Preparar_Processo();
    void Preencher_Destino();
    QString Texto_Processo(const char *campo) const;
    QString Texto_Destino(const char *campo) const;

    QWidget *owner_;
    vx::report::DataSetRows processos_;
    vx::report::DataSetRows destinos_;
    int Item = 0;
    bool Processo_Interno = true;
    QString Lote_Pai_Anterior;
    QString Volume_Corrida_;
    QString Responsavel_Inclusao_;
    int processoPreparado_ = -1;
    vx::report::Band *inspecaoCabecalho_ = nullptr; // header and row of the flat-cut grid
    vx::report::Band *inspecaoLinha_ = nullptr;
    vx::report::Band *destinoLinha_ = nullptr;
};

// "Espes.: 1,95 a 2,10": the label, then the measure less and plus its tolerances in the mask.
QString Faixa_Tolerancia(const QString &Rotulo, const vx::Decimal &Medida, const vx::Decimal &Menos, const vx::Decimal &Mais,
                         const QString &Mascara);
// The order in 6 digits, the separator and the process in 2 ("000123 / 02", "00012302").
QString Ordem_Processo_Texto(int Ordem, int Processo, const QString &Separador);
