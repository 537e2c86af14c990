#pragma once
// "Resumo de Comissões": for the current company and an issue period, one line per
// representative with the weight, gross and net value invoiced, the net and gross value of the
// goods returned to the company in the period (whenever the returned invoice was issued) and the
// final value (net invoiced less net returned), each followed by the same figures by the
// commission rate of the order items. The dates enter the selects as they are given.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QWidget;

class TrptResumo_de_Comissoes {
public:
    explicit TrptResumo_de_Comissoes(QWidget *owner = nullptr);

    QString Sentenca_SQL;
    // The zero date (30/12/1899) until given.
    QDateTime Data_Inicio{QDate(1899, 12, 30), QTime(0, 0)};
    QDateTime Data_Fim{QDate(1899, 12, 30), QTime(0, 0)};

    vx::ClientDataSet cdsFA_Nota_Fiscal{QStringLiteral("cdsFA_Nota_Fiscal")};
    vx::ClientDataSet cdsDetalhamento_Comissao{QStringLiteral("cdsDetalhamento_Comissao")};
    vx::report::Report qrpResumo;

    void Montar_Cabecalho_Report();
    void Montar_Query();
    // Opens the rows and shows the preview (modal).
    void Abrir_Relatorio();
    vx::report::PageModel Preparar();

    // The text each date placeholder of Sentenca_SQL stands for, in turn the start and the end.
    static const QString Marcador_Data;
    // One row per representative with invoices or returns in the period; the entry types that
    // mark a return of sold goods given as whole numbers.
    static QString Sentenca_Resumo(int Empresa, const QList<int> &Tipos_Devolucao);
    // Each placeholder replaced in order by Inicio, Fim, Inicio, Fim, ...
    static QString Substituir_Datas(const QString &Sentenca, const QString &Inicio, const QString &Fim);
    // The representative's figures by commission rate.
    static QString Sentenca_Detalhamento(int Empresa, const QList<int> &Tipos_Devolucao, int Representante, const QString &Inicio,
                                         const QString &Fim);

private:
    void Abrir_Detalhamento();
    QList<int> Tipos_Devolucao() const;

    QWidget *owner_;
    vx::report::DataSetRows linhas_;
    vx::report::DataSetRows detalhes_;
    QString linhaEmpresa_, linhaPeriodo_;
    QString inicio_, fim_;
    QList<int> tipos_;
    int detalhado_ = -1; // the representative whose breakdown is open
    QDateTime impressao_;
};
