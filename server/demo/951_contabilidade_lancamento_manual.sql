-- Manual entries of the head office in 11/2026, all included by the demo user: 1 open and
-- balanced, with lines in both companies of the group; 2 open and unbalanced (the demo user
-- holds behaviour 132, so it may still be finalised); 3 finalised, its lines posted as entries
-- 111 and 112 (batch 4); 4 cancelled, with its reason.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (132, 'Finalizar Lançamento Manual com Diferença', 'Finalizar lançamentos manuais cujos débitos e créditos diferem');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 132, 'S');

INSERT INTO CT_Lancamento_Manual (ID_Lancamento_Manual, ID_Empresa, Ano, Mes, Data_do_Lancamento_Manual, ID_Status_Lancamento_Manual,
  ID_Resp_Inclusao, Data_Inclusao, ID_Resp_Cancelamento, Data_Cancelamento, Motivo_Cancelamento) VALUES
  (1, 1, 2026, 11, '2026-11-16 00:00:00', 1, 1, '2026-11-16 09:12:00', NULL, NULL, NULL),
  (2, 1, 2026, 11, '2026-11-18 00:00:00', 1, 1, '2026-11-18 14:30:00', NULL, NULL, NULL),
  (3, 1, 2026, 11, '2026-11-23 00:00:00', 2, 1, '2026-11-23 10:05:00', NULL, NULL, NULL),
  (4, 1, 2026, 11, '2026-11-24 00:00:00', 3, 1, '2026-11-24 08:40:00', 1, '2026-11-25 16:20:00', 'Lançamento em duplicidade com o de número 3');

INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Identificador_Lancto_Item, Data_de_Emissao,
  Data_do_Lancamento, ID_Conta_Contabil, ID_Centro_Custo, Valor_Debito, Valor_Credito, Historico_do_Lancamento) VALUES
  (111, 1, 2026, 11, 4, 3, 1, '2026-11-23 00:00:00', '2026-11-23 00:00:00', '41102', 201, 800.00, 0.00, 'BAIXA DE SUCATA DO CORTE'),
  (112, 1, 2026, 11, 4, 3, 2, '2026-11-23 00:00:00', '2026-11-23 00:00:00', '11302', 201, 0.00, 800.00, 'BAIXA DE SUCATA DO CORTE');

INSERT INTO CT_Lancamento_Manual_Item (ID_Lancamento_Manual, ID_Lancamento_Manual_Item, ID_Empresa, ID_Conta_Contabil, ID_Centro_Custo,
  Historico_do_Lancamento_Manual, Valor_do_Debito, Valor_do_Credito, ID_Lancto_Contabil_Gerado) VALUES
  (1, 1, 1, '42102', 101, 'RATEIO DA ENERGIA ELÉTRICA DE NOVEMBRO - MATRIZ', 1500.00, NULL, NULL),
  (1, 2, 2, '42102', 301, 'RATEIO DA ENERGIA ELÉTRICA DE NOVEMBRO - FILIAL', 500.00, NULL, NULL),
  (1, 3, 1, '11102', 101, 'RATEIO DA ENERGIA ELÉTRICA DE NOVEMBRO', NULL, 2000.00, NULL),
  (2, 1, 1, '42103', 102, 'MATERIAL DE ESCRITÓRIO PAGO EM DINHEIRO', 350.00, NULL, NULL),
  (2, 2, 1, '11101', 102, 'MATERIAL DE ESCRITÓRIO PAGO EM DINHEIRO', NULL, 300.00, NULL),
  (3, 1, 1, '41102', 201, 'BAIXA DE SUCATA DO CORTE', 800.00, NULL, 111),
  (3, 2, 1, '11302', 201, 'BAIXA DE SUCATA DO CORTE', NULL, 800.00, 112),
  (4, 1, 1, '41102', 201, 'BAIXA DE SUCATA DO CORTE', 800.00, NULL, NULL),
  (4, 2, 1, '11302', 201, 'BAIXA DE SUCATA DO CORTE', NULL, 800.00, NULL);
