-- The GIA-SP of company 1 for November 2026 (RPA, normal), processed from the month's book
-- (930_livros_fiscais.sql; the holder of behaviour 100's tax; the sale 16966 to a Manaus customer
-- with a SUFRAMA registration is the Free-Zone invoice), with the occurrences the tax
-- department typed: 218 with the registrations it lists, 299 with its legal basis and
-- description, and an own 210 with its substitutes (one of them without its registration).
INSERT INTO LF_GIA (ID_Empresa, Ano, Mes, CNAE, Data_e_Hora_Geracao_Arquivo, Regime_Tributario, Referencia, Referencia_Inicial,
  Tipo_da_GIA, Movimento, Transmitida, Saldo_Credor_Periodo_Anterior, Saldo_Credor_Periodo_Anterior_ST, ICMS_Fixado_para_o_Periodo)
VALUES (1, 2026, 11, 2451200, NULL, '01', '112026', '012026', '01', 1, 0, 1250.00, 0, 0);

INSERT INTO LF_GIA_Detalhe_CFOP (ID_Empresa, Ano, Mes, CFOP, Valor_Contabil, Base_de_Calculo, Valor_do_Imposto, Valor_de_Isentos,
  Valor_de_Outros, Imposto_Retido_ST, Imposto_RetSubstituto_ST, Imposto_RetSubstituido, Outros_Impostos) VALUES
  (1, 2026, 11, '1.101', 22150.00, 21000.00, 3540.00, 0, 100.00, 0, 0, 0, 1050.00),
  (1, 2026, 11, '1.201', 850.00, 850.00, 0, 0, 0, 0, 0, 0, 0),
  (1, 2026, 11, '1.253', 2360.00, 2360.00, 424.80, 0, 0, 0, 0, 0, 0),
  (1, 2026, 11, '1.303', 380.00, 380.00, 95.00, 0, 0, 0, 0, 0, 0),
  (1, 2026, 11, '1.352', 450.00, 450.00, 54.00, 0, 0, 0, 0, 0, 0),
  (1, 2026, 11, '1.556', 1150.00, 0, 0, 0, 1150.00, 0, 0, 0, 0),
  (1, 2026, 11, '2.101', 31500.00, 30000.00, 3600.00, 0, 0, 0, 0, 0, 1500.00),
  (1, 2026, 11, '2.124', 600.00, 0, 0, 0, 600.00, 0, 0, 0, 0),
  (1, 2026, 11, '3.101', 18250.00, 0, 0, 18250.00, 0, 0, 0, 0, 0),
  (1, 2026, 11, '5.101', 45965.00, 44060.00, 7743.60, 0, 0, 0, 0, 0, 1965.00),
  (1, 2026, 11, '5.124', 1260.00, 1200.00, 216.00, 0, 60.00, 0, 0, 0, 0),
  (1, 2026, 11, '5.151', 5150.00, 0, 0, 0, 5150.00, 0, 0, 0, 0),
  (1, 2026, 11, '6.101', 5250.00, 5000.00, 600.00, 0, 0, 0, 0, 0, 250.00),
  (1, 2026, 11, '6.107', 1890.00, 1800.00, 216.00, 0, 0, 0, 0, 0, 90.00),
  (1, 2026, 11, '6.108', 840.00, 800.00, 96.00, 0, 0, 0, 0, 0, 40.00),
  (1, 2026, 11, '7.101', 24600.00, 0, 0, 24600.00, 0, 0, 0, 0, 0);

INSERT INTO LF_GIA_Detalhe_Interestadual (ID_Empresa, Ano, Mes, CFOP, ID_Pais, Codigo_Estado, Valor_Contabil_Contribuinte,
  Base_Calculo_Contribuinte, Valor_Contabil_Nao_Contribuinte, Base_Calculo_Nao_Contribuinte, Imposto_Creditado_ou_Debitado,
  Outros_Valores, ICMS_Cobrado_ST, Petroleo_Energia, Outros_Produtos_ST, Beneficiada_Isencao_ICMS) VALUES
  (1, 2026, 11, '2.101', 55, 31, 31500.00, 30000.00, 0, 0, 3600.00, 0, 0, 0, 0, 0),
  (1, 2026, 11, '2.124', 55, 41, 600.00, 0, 0, 0, 0, 600.00, 0, 0, 0, 0),
  (1, 2026, 11, '6.101', 55, 31, 5250.00, 5000.00, 0, 0, 600.00, 0, 0, 0, 0, 0),
  (1, 2026, 11, '6.107', 55, 13, 1890.00, 1800.00, 0, 0, 216.00, 0, 0, 0, 0, 0),
  (1, 2026, 11, '6.108', 55, 41, 840.00, 800.00, 0, 0, 96.00, 0, 0, 0, 0, 0);

INSERT INTO LF_GIA_Detalhe_Zona_Franca (ID_Empresa, Ano, Mes, CFOP, ID_Pais, Codigo_Estado, CNPJ_Destinatario, Numero_Nota_Fiscal,
  Data_Emissao_Nota_Fiscal, Valor_Nota_Fiscal, ID_Municipio) VALUES
  (1, 2026, 11, '6.107', 55, 13, '32165498000139', 16966, '2026-11-30 00:00:00', 1890.00, 1302603);

INSERT INTO LF_GIA_Ocorrencia (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST, Valor_SubItem, Fundamentacao_Legal,
  Descricao_Ocorrencia) VALUES
  (1, 2026, 11, 210, 0, 340.00, NULL, NULL),
  (1, 2026, 11, 218, 0, 450.00, NULL, NULL),
  (1, 2026, 11, 299, 0, 120.00, 'Art. 63, inciso I, do RICMS/SP', 'Estorno de crédito de mercadoria furtada no estoque');

INSERT INTO LF_GIA_Ocorrencia_IE (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST, Inscricao_Estadual, Valor_IE) VALUES
  (1, 2026, 11, 210, 0, '223456786103', 340.00),
  (1, 2026, 11, 218, 0, '148207307201', 300.00),
  (1, 2026, 11, 218, 0, '512345670004', 150.00);

INSERT INTO LF_GIA_Ocorrencia_IE_Substituto (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST,
  Inscricao_Estadual_Substituto, Numero_Nota_Fiscal, Valor_IE_Substituto) VALUES
  (1, 2026, 11, 210, 0, '223456786103', 4951, 340.00),
  (1, 2026, 11, 210, 0, '148207307201', 4952, 80.00);
